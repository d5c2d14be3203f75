#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/CBaseObject.h"
#include "platform/gui/CPoint.h"

namespace VSTGUI {

enum CTxtFace : int32_t {
    kNormalFace = 0,
    kBoldFace = 1 << 1,
    kItalicFace = 1 << 2,
    kUnderlineFace = 1 << 3,
};

// A font by family name, size in points (one point is one pixel here) and
// style bits.
class CFontDesc : public CBaseObject {
public:
    CFontDesc(const char* name = "", CCoord size = 0, int32_t style = kNormalFace);

    const std::string& getName() const { return name; }
    CCoord getSize() const { return size; }
    int32_t getStyle() const { return style; }
    void setName(const char* newName) { name = newName; }
    void setSize(CCoord newSize) { size = newSize; }
    void setStyle(int32_t newStyle) { style = newStyle; }

private:
    std::string name;
    CCoord size;
    int32_t style;
};

using CFontRef = CFontDesc*;

// The kit's fonts. "Arial" resolves to a metric-compatible face through
// fontconfig.
extern const CFontRef kSystemFont;
extern const CFontRef kNormalFontVeryBig;
extern const CFontRef kNormalFontBig;
extern const CFontRef kNormalFont;
extern const CFontRef kNormalFontSmall;
extern const CFontRef kNormalFontSmaller;
extern const CFontRef kNormalFontVerySmall;
extern const CFontRef kSymbolFont;

} // namespace VSTGUI
