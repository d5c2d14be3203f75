#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/gui/CButtonState.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFontDesc.h"
#include "platform/gui/CRect.h"
#include "platform/gui/FramePopup.h"
#include "platform/gui/IClipboard.h"
#include "platform/gui/TextFieldStyle.h"

namespace VSTGUI {

// A single line of UTF-8 text being edited: the text, the caret and the
// selection, what keys and the mouse do to them, and how the line looks.
// The text is centred while it fits and scrolls with the caret when it does
// not. It draws no background: the window showing it puts the view under it
// first. Positions are in frame coordinates.
class TextField : public FramePopup {
public:
    // Opens with the whole text selected; copies and pastes through
    // clipboard, which may be null and must outlive the field's input.
    TextField(const CRect& rect, const std::string& text, const TextFieldStyle& style,
              IClipboard* clipboard = nullptr);
    ~TextField() override;
    TextField(const TextField&) = delete;
    TextField& operator=(const TextField&) = delete;

    // Return and Enter confirm, Escape cancels, and so does nothing else.
    // With Ctrl (the key the kit calls Command) alone, A selects all and C,
    // X and V copy, cut and paste (the pasted text comes when the clipboard's
    // owner answers); any other key with Ctrl confirms.
    Outcome onKeyDown(const VstKeyCode& key) override;
    // Any button outside the field confirms; the left one inside puts the
    // caret (Shift: extends the selection) and starts a drag that selects.
    Outcome onMouseDown(const CPoint& where, const CButtonState& buttons) override;
    void onMouseMoved(const CPoint& where, const CButtonState& buttons) override;
    void onMouseUp() override;
    // Typing elsewhere keeps what was typed here.
    Outcome onFocusLost() override { return kConfirmed; }

    void draw(CDrawContext* context) const override;

    const CRect& getRect() const override { return rect; }
    bool mayLeaveFrame() const override { return false; }
    const std::string& getText() const { return text; }
    const TextFieldStyle& getStyle() const { return style; }
    // Byte offsets into the text.
    size_t getCaret() const { return caret; }
    size_t getSelectionStart() const;
    size_t getSelectionEnd() const;

private:
    bool hasSelection() const { return caret != anchor; }
    Outcome onCtrlKey(const VstKeyCode& key);
    void copySelection(bool cut);
    void paste();
    void insert(const std::string& characters);
    void erase(size_t from, size_t to);
    void deleteBackward();
    void deleteForward();
    void moveCaret(size_t offset, bool extend);
    void stepCaret(bool forward, bool extend);
    size_t previousBoundary(size_t offset) const;
    size_t nextBoundary(size_t offset) const;
    // The boundary between characters nearest to x.
    size_t offsetAt(CCoord x) const;
    CCoord widthOf(size_t length) const;
    CRect textArea() const;
    CCoord textLeft() const;
    void keepCaretVisible();

    CRect rect;
    std::string text;
    TextFieldStyle style;
    IClipboard* clipboard;
    CFontDesc font;
    size_t caret;
    size_t anchor = 0;
    // How far the text is scrolled left when it is wider than the field.
    CCoord scroll = 0;
    bool dragging = false;
    // Measures the text in the field's font.
    std::unique_ptr<CDrawContext> measure;
    // Expires with the field, for text pasted after it closed.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

} // namespace VSTGUI
