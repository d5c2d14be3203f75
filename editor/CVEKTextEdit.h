#pragma once

#include <optional>
#include <string>

#include "platform/gui/CTextEdit.h"
#include "platform/gui/ITextFieldListener.h"
#include "platform/gui/TextFieldStyle.h"

// The preset name's text control. It draws its text like the kit's text
// edit, but a click opens a native text field exactly over it, in which the
// user edits the text: Return, a press outside the field, a Ctrl key
// combination other than Ctrl+A, C, X and V (select all, copy, cut, paste)
// or the field losing the focus it could not hold confirm it, Escape keeps
// the old one; either way the listener then hears the edit. While the field is open
// the control shows only its background. The mouse wheel steps its value on
// a grid of its own.
class CVEKTextEdit : public VSTGUI::CTextEdit, private VSTGUI::ITextFieldListener {
public:
    CVEKTextEdit(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, long tag, const char* text,
                 VSTGUI::CBitmap* background, long style, bool useHelvetica);

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance, const VSTGUI::CButtonState& buttons) override;
    bool onWheel(const VSTGUI::CPoint& where, const VSTGUI::CMouseWheelAxis& axis, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;
    // The kit's own editing never starts.
    void looseFocus() override {}
    void takeFocus() override {}
    // With a value-to-text function, the text follows the value.
    void setValue(float value) override;

    virtual bool isBeingEdited() const { return beingEdited; }
    virtual void setCustomFontEditionColor(const VSTGUI::CColor& color) { customFontEditionColor = color; }
    virtual void setCustomFontHighlightedColor(const VSTGUI::CColor& color) { customFontHighlightedColor = color; }
    virtual void setCustomHighlightColor(const VSTGUI::CColor& color) { customHighlightColor = color; }
    virtual void setCustomCaretColor(const VSTGUI::CColor& color) { customCaretColor = color; }
    // On the font manager's scale, where 5 is regular and 9 bold.
    virtual void setCustomFontEditionWeight(float weight) { customFontEditionWeight = weight; }
    // Moves the native field from its place over the control.
    virtual void setCustomEditionOffset(const VSTGUI::CPoint& offset) { customEditionOffset = offset; }
    // Wheel positions over the value range, at least 2.
    virtual void setWheelSteps(long steps) { wheelSteps = steps < 2 ? 2 : steps; }

    // Opens the native field, unless it is open already.
    void initMAC();
    // Closes the open field and drops what was typed in it; the listener
    // hears nothing, since the caller is the one ending the edit.
    void dropEdit();

private:
    void textFieldEnded(const std::string& text, bool confirmed) override;
    void endEditMode();
    void stepValue(float distance);
    VSTGUI::CRect editFieldRect() const;
    VSTGUI::TextFieldStyle editFieldStyle() const;

    bool useHelvetica;
    std::optional<VSTGUI::CColor> customFontEditionColor;
    std::optional<VSTGUI::CColor> customFontHighlightedColor;
    std::optional<VSTGUI::CColor> customHighlightColor;
    std::optional<VSTGUI::CColor> customCaretColor;
    float customFontEditionWeight = 5.f;
    VSTGUI::CPoint customEditionOffset;
    long wheelSteps = 2;
    bool beingEdited = false;
};
