/*
 * Builds an editable text label on CTextLabel, whose constructor takes neither listener nor tag.
 */
#include "platform/gui/CTextEdit.h"

#include <cstring>

namespace VSTGUI {

CTextEdit::CTextEdit(const CRect& size, CControlListener* listener, int32_t tag, const char* text,
                     CBitmap* background, int32_t style)
    : CTextLabel(size, text, background, style)
{
    setListener(listener);
    // The inherited tag field is assigned directly because the base constructor has no tag
    // argument.
    this->tag = tag;
}

bool CTextEdit::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CTextEdit") == 0 || CTextLabel::isTypeOf(type);
}

} // namespace VSTGUI
