#pragma once

#include <string>

#include "platform/gui/CParamDisplay.h"

namespace VSTGUI {

// A display of a text of its own rather than of its value.
class CTextLabel : public CParamDisplay {
public:
    CTextLabel(const CRect& size, const char* text = nullptr, CBitmap* background = nullptr, int32_t style = 0);

    // A null text is the empty text.
    virtual void setText(const char* text);
    const char* getText() const { return text.c_str(); }

    void draw(CDrawContext* context) override;
    bool isTypeOf(IdStringPtr type) const override;

protected:
    std::string text;
};

} // namespace VSTGUI
