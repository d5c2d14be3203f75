#pragma once

#include <cstdint>

#include "platform/gui/CTextLabel.h"

namespace VSTGUI {

class CControlListener;

// A text label that belongs to a listener and a tag, for texts the user
// edits. How the editing happens is up to the control built on it.
class CTextEdit : public CTextLabel {
public:
    CTextEdit(const CRect& size, CControlListener* listener, int32_t tag, const char* text = nullptr,
              CBitmap* background = nullptr, int32_t style = 0);

    bool isTypeOf(IdStringPtr type) const override;
};

} // namespace VSTGUI
