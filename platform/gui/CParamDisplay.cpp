/*
 * Holds the look of a text display. It keeps a private font, initially copied from kNormalFont,
 * along with its colours, alignment and precision. Each setter marks the control dirty so the next
 * redraw uses the new look. drawBack and drawText are helpers that a display's own draw calls:
 * background first, then text over it.
 */
#include "platform/gui/CParamDisplay.h"

#include <cstring>

#include "platform/gui/CBitmap.h"

namespace VSTGUI {

CParamDisplay::CParamDisplay(const CRect& size, CBitmap* background, int32_t style)
    : CControl(size, nullptr, 0, background),
      font(kNormalFont->getName().c_str(), kNormalFont->getSize(), kNormalFont->getStyle()),
      style(style)
{
}

void CParamDisplay::setFont(CFontRef newFont)
{
    // A null font leaves the current font in place and does not mark the control dirty.
    if (!newFont)
        return;
    // Fields are copied, so later changes to newFont do not reach this display.
    font.setName(newFont->getName().c_str());
    font.setSize(newFont->getSize());
    font.setStyle(newFont->getStyle());
    setDirty(true);
}

void CParamDisplay::setFontColor(const CColor& color)
{
    fontColor = color;
    setDirty(true);
}

void CParamDisplay::setBackColor(const CColor& color)
{
    backColor = color;
    setDirty(true);
}

void CParamDisplay::setFrameColor(const CColor& color)
{
    frameColor = color;
    setDirty(true);
}

void CParamDisplay::setHoriAlign(CHoriTxtAlign align)
{
    horiTxtAlign = align;
    setDirty(true);
}

void CParamDisplay::setPrecision(uint8_t precision)
{
    valuePrecision = precision;
    setDirty(true);
}

void CParamDisplay::drawBack(CDrawContext* context, CBitmap* newBack)
{
    // An image takes precedence; the colours are then not used.
    if (CBitmap* bitmap = newBack ? newBack : getDrawBackground()) {
        bitmap->draw(context, size, backOffset);
        return;
    }
    context->setFillColor(backColor);
    context->drawRect(size, kDrawFilled);
    // The 1-pixel frame is drawn after the fill so it sits on top.
    context->setLineWidth(1);
    context->setFrameColor(frameColor);
    context->drawRect(size);
}

void CParamDisplay::drawText(CDrawContext* context, const std::string& text)
{
    // Empty text leaves the context's font and colour untouched.
    if (text.empty())
        return;
    context->setFont(&font);
    context->setFontColor(fontColor);
    // The text is placed within the control's bounds by the horizontal alignment.
    context->drawString(text.c_str(), size, horiTxtAlign);
}

bool CParamDisplay::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CParamDisplay") == 0 || CControl::isTypeOf(type);
}

} // namespace VSTGUI
