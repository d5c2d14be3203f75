/*
 * Keeps a label's own text, with null treated as the empty text. A change marks the view dirty
 * only when the text differs, and drawing paints the background, then the text.
 */
#include "platform/gui/CTextLabel.h"

#include <cstring>

namespace VSTGUI {

CTextLabel::CTextLabel(const CRect& size, const char* text, CBitmap* background, int32_t style)
    : CParamDisplay(size, background, style), text(text ? text : "")
{
}

void CTextLabel::setText(const char* newText)
{
    const char* replacement = newText ? newText : "";
    // Compares contents, so setting an equal text leaves the view clean and causes no redraw.
    if (text == replacement)
        return;
    text = replacement;
    setDirty(true);
}

void CTextLabel::draw(CDrawContext* context)
{
    drawBack(context);
    drawText(context, text);
    setDirty(false);
}

bool CTextLabel::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CTextLabel") == 0 || CParamDisplay::isTypeOf(type);
}

} // namespace VSTGUI
