#include "editor/CVEKTextEdit.h"

#include <cstdio>

#include "platform/gui/CFrame.h"
#include "platform/gui/SharedPointer.h"

using namespace VSTGUI;

namespace {

// The field's line is the font size plus this, centred on the control.
constexpr float kFieldPadding = 5.f;
// From this weight on the field's font is bold.
constexpr int kBoldWeight = 9;

} // namespace

CVEKTextEdit::CVEKTextEdit(const CRect& size, CControlListener* listener, long tag, const char* text,
                           CBitmap* background, long style, bool useHelvetica)
    : CTextEdit(size, listener, static_cast<int32_t>(tag), text, background, static_cast<int32_t>(style)),
      useHelvetica(useHelvetica)
{
}

void CVEKTextEdit::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground())
        drawBack(context, bitmap);
    if (!beingEdited)
        drawText(context, text);
    setDirty(false);
}

// Any button opens the field. The field takes the release, so the control
// asks for none.
CMouseEventResult CVEKTextEdit::onMouseDown(CPoint&, const CButtonState&)
{
    initMAC();
    invalid();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

bool CVEKTextEdit::onWheel(const CPoint&, const float& distance, const CButtonState&)
{
    stepValue(distance);
    return true;
}

bool CVEKTextEdit::onWheel(const CPoint&, const CMouseWheelAxis&, const float& distance, const CButtonState&)
{
    stepValue(distance);
    return true;
}

// A step moves one grid position; every notch lands the value on the grid
// and is reported, moved or not.
void CVEKTextEdit::stepValue(float distance)
{
    const long intervals = wheelSteps - 1;
    if (distance > 0.1f)
        value = static_cast<float>(value + 1.0 / intervals);
    else if (distance < -0.1f)
        value = static_cast<float>(value - 1.0 / intervals);
    const long position = static_cast<long>(intervals * value + 0.5);
    value = static_cast<float>(position) / static_cast<float>(intervals);
    bounceValue();
    beginEdit();
    valueChanged();
    endEdit();
}

void CVEKTextEdit::setValue(float newValue)
{
    CTextEdit::setValue(newValue);
    if (!valueToString)
        return;
    std::string shown;
    if (!valueToString(value, shown)) {
        char printed[128];
        std::snprintf(printed, sizeof(printed), "%.*f", valuePrecision, value);
        shown = printed;
    }
    setText(shown.c_str());
}

void CVEKTextEdit::initMAC()
{
    if (beingEdited)
        return;
    beingEdited = true;
    setDirty(true);
    CFrame* frame = getFrame();
    if (!frame || !frame->openTextField(editFieldRect(), text, editFieldStyle(), this, this)) {
        beingEdited = false;
        setDirty(true);
    }
}

void CVEKTextEdit::dropEdit()
{
    if (!beingEdited)
        return;
    CFrame* frame = getFrame();
    if (frame && frame->getTextField())
        frame->closePopup();
    beingEdited = false;
    setDirty(true);
}

CRect CVEKTextEdit::editFieldRect() const
{
    const float fontSize = static_cast<float>(font.getSize());
    CPoint topLeft(size.left, size.top);
    localToFrame(topLeft);
    const CCoord x = topLeft.x + customEditionOffset.x;
    const CCoord y =
        topLeft.y + customEditionOffset.y + (static_cast<float>(getHeight()) - fontSize - kFieldPadding) / 2.f;
    return CRect(x, y, x + getWidth(), y + fontSize + kFieldPadding);
}

// The control's font family at its size, bold or italic only where the
// control's style is exactly that; or Helvetica.
TextFieldStyle CVEKTextEdit::editFieldStyle() const
{
    TextFieldStyle fieldStyle;
    fieldStyle.fontSize = font.getSize();
    if (useHelvetica) {
        fieldStyle.fontName = "Helvetica";
    } else {
        fieldStyle.fontName = font.getName();
        const int32_t face = font.getStyle();
        const bool bold = face == kBoldFace || static_cast<int>(customFontEditionWeight) >= kBoldWeight;
        fieldStyle.fontStyle = (bold ? kBoldFace : kNormalFace) | (face == kItalicFace ? kItalicFace : kNormalFace);
    }
    fieldStyle.textColor = customFontEditionColor.value_or(fontColor);
    fieldStyle.selectedTextColor = customFontHighlightedColor;
    fieldStyle.selectionColor = customHighlightColor;
    fieldStyle.caretColor = customCaretColor;
    return fieldStyle;
}

void CVEKTextEdit::textFieldEnded(const std::string& newText, bool confirmed)
{
    // The listener may close the editor and with it this control.
    SharedPointer<CVEKTextEdit> guard(this);
    if (confirmed)
        setText(newText.c_str());
    endEditMode();
}

void CVEKTextEdit::endEditMode()
{
    beingEdited = false;
    setDirty(true);
    beginEdit();
    valueChanged();
    endEdit();
}
