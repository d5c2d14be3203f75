#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/gui/CColor.h"
#include "platform/gui/CControl.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFontDesc.h"

namespace VSTGUI {

// A control that shows a line of text over a background: an image, or else
// a filled and framed rectangle. It keeps the font, the colours and the
// alignment of that text, and how a value becomes text.
class CParamDisplay : public CControl {
public:
    // Answers false to leave the text to the display's precision.
    using ValueToStringFunction = std::function<bool(float value, std::string& text)>;

    CParamDisplay(const CRect& size, CBitmap* background = nullptr, int32_t style = 0);

    // Copies the font's name, size and style.
    virtual void setFont(CFontRef font);
    CFontRef getFont() { return &font; }
    const CFontDesc* getFont() const { return &font; }
    virtual void setFontColor(const CColor& color);
    const CColor& getFontColor() const { return fontColor; }
    virtual void setBackColor(const CColor& color);
    const CColor& getBackColor() const { return backColor; }
    virtual void setFrameColor(const CColor& color);
    const CColor& getFrameColor() const { return frameColor; }
    virtual void setHoriAlign(CHoriTxtAlign align);
    CHoriTxtAlign getHoriAlign() const { return horiTxtAlign; }
    int32_t getStyle() const { return style; }
    // Decimals of a value printed as a number.
    virtual void setPrecision(uint8_t precision);
    uint8_t getPrecision() const { return valuePrecision; }
    void setValueToStringFunction(ValueToStringFunction function) { valueToString = std::move(function); }

    bool isTypeOf(IdStringPtr type) const override;

protected:
    // The image (the given one, else the background for the display's
    // state) from the back offset; without one, the back colour framed in
    // the frame colour.
    virtual void drawBack(CDrawContext* context, CBitmap* newBack = nullptr);
    virtual void drawText(CDrawContext* context, const std::string& text);

    CFontDesc font;
    CColor fontColor = kWhiteCColor;
    CColor backColor = kBlackCColor;
    CColor frameColor = kBlackCColor;
    CHoriTxtAlign horiTxtAlign = kCenterText;
    int32_t style;
    uint8_t valuePrecision = 2;
    ValueToStringFunction valueToString;
};

} // namespace VSTGUI
