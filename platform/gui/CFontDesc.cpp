/*
 * Defines the font description's constructor and the kit's shared fonts. There are eight static
 * CFontDesc objects, each exposed through a constant pointer. The pointer is constant but the font
 * it reaches is not. A setter called through one of them therefore changes that font for every
 * user.
 */
#include "platform/gui/CFontDesc.h"

namespace VSTGUI {

CFontDesc::CFontDesc(const char* name, CCoord size, int32_t style) : name(name), size(size), style(style) {}

namespace {

CFontDesc systemFont("Arial", 12);
CFontDesc normalFontVeryBig("Arial", 18);
CFontDesc normalFontBig("Arial", 14);
CFontDesc normalFont("Arial", 12);
CFontDesc normalFontSmall("Arial", 11);
CFontDesc normalFontSmaller("Arial", 10);
CFontDesc normalFontVerySmall("Arial", 9);
CFontDesc symbolFont("Symbol", 12);

} // namespace

const CFontRef kSystemFont = &systemFont;
const CFontRef kNormalFontVeryBig = &normalFontVeryBig;
const CFontRef kNormalFontBig = &normalFontBig;
const CFontRef kNormalFont = &normalFont;
const CFontRef kNormalFontSmall = &normalFontSmall;
const CFontRef kNormalFontSmaller = &normalFontSmaller;
const CFontRef kNormalFontVerySmall = &normalFontVerySmall;
const CFontRef kSymbolFont = &symbolFont;

} // namespace VSTGUI
