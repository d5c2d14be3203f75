/*
 * Edits one line of UTF-8 text in a popup field. caret and anchor are byte offsets into text, and
 * the selection lies between them in either order. Edits and caret moves end in keepCaretVisible,
 * which keeps scroll in step with the text. textLeft turns scroll into the x where the text
 * starts, and both hit testing and drawing use that x. All widths come from a measuring context
 * set to the field's own font.
 */
#include "platform/gui/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/Utf8.h"

namespace VSTGUI {

namespace {

// Room between the field's edges and its text.
constexpr CCoord kMargin = 2;
const CColor kDefaultSelectionColor(181, 213, 255);

bool isContinuationByte(char c)
{
    // UTF-8 continuation bytes have the form 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool isTypedCharacter(int32_t c)
{
    // This rejects C0 controls, DEL, C1 controls, surrogate halves and values beyond the Unicode
    // range. For example, tab 0x09 fails and 0xE9 passes.
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

// Pasted text as the line can hold it: line breaks and tabs become spaces,
// other control characters and bytes that are no UTF-8 are left out.
std::string oneLine(const std::string& pasted)
{
    std::string line;
    for (size_t i = 0; i < pasted.size();) {
        const Utf8Character c = utf8CharacterAt(pasted.data() + i, pasted.size() - i);
        // A byte that does not decode has length 0. Stepping one byte past it keeps the loop
        // moving.
        i += c.length != 0 ? c.length : 1;
        if (c.length == 0)
            continue;
        if (c.code == '\n' || c.code == '\r' || c.code == '\t')
            line += ' ';
        else if (isTypedCharacter(static_cast<int32_t>(c.code)))
            line += utf8FromCode(c.code);
    }
    return line;
}

} // namespace

TextField::TextField(const CRect& rect, const std::string& text, const TextFieldStyle& style,
                     IClipboard* clipboard)
    : rect(rect), text(text), style(style), clipboard(clipboard),
      font(style.fontName.c_str(), style.fontSize, style.fontStyle), caret(text.size())
{
    measure = CDrawContext::forMeasuring();
    measure->setFont(&font);
    // Run once at the start, so a long initial text shows its end, where the caret is.
    keepCaretVisible();
}

TextField::~TextField() = default;

size_t TextField::getSelectionStart() const
{
    return std::min(caret, anchor);
}

size_t TextField::getSelectionEnd() const
{
    return std::max(caret, anchor);
}

TextField::Outcome TextField::onKeyDown(const VstKeyCode& key)
{
    // Any combination with Ctrl goes to onCtrlKey; none of the keys below sees it.
    if (key.modifier & MODIFIER_CONTROL)
        return onCtrlKey(key);
    const bool shift = (key.modifier & MODIFIER_SHIFT) != 0;
    switch (key.virt) {
    case VKEY_RETURN:
    case VKEY_ENTER:
        return kConfirmed;
    case VKEY_ESCAPE:
        return kCancelled;
    case VKEY_BACK:
        deleteBackward();
        break;
    case VKEY_DELETE:
        deleteForward();
        break;
    case VKEY_LEFT:
        stepCaret(false, shift);
        break;
    case VKEY_RIGHT:
        stepCaret(true, shift);
        break;
    case VKEY_HOME:
    // In a single line, Up acts as Home and Down acts as End.
    case VKEY_UP:
        moveCaret(0, shift);
        break;
    case VKEY_END:
    case VKEY_DOWN:
        moveCaret(text.size(), shift);
        break;
    case VKEY_SPACE:
        insert(" ");
        break;
    // A key with no virtual code carries a character, which is inserted only if it is printable.
    case 0:
        if (isTypedCharacter(key.character))
            insert(utf8FromCode(static_cast<char32_t>(key.character)));
        break;
    default:
        break;
    }
    return kOpen;
}

TextField::Outcome TextField::onMouseDown(const CPoint& where, const CButtonState& buttons)
{
    // A press outside the field ends the edit as confirmed.
    if (!rect.pointInside(where))
        return kConfirmed;
    if (buttons.isLeftButton()) {
        // A Shift-press extends the selection from the anchor. A plain press collapses the
        // selection onto the caret.
        moveCaret(offsetAt(where.x), (buttons & kShift) != 0);
        dragging = true;
    }
    return kOpen;
}

void TextField::onMouseMoved(const CPoint& where, const CButtonState& buttons)
{
    if (dragging && buttons.isLeftButton())
        moveCaret(offsetAt(where.x), true);
}

void TextField::onMouseUp()
{
    dragging = false;
}

// The editing keys of any Linux text field, with or without Shift; Alt or
// Super with them make another combination.
TextField::Outcome TextField::onCtrlKey(const VstKeyCode& key)
{
    // Ctrl with a virtual key, such as Ctrl+Left, or Ctrl with Alt or Super, closes the field as
    // confirmed.
    if (key.virt != 0 || (key.modifier & (MODIFIER_ALTERNATE | MODIFIER_COMMAND)))
        return kConfirmed;
    switch (key.character) {
    case 'a':
    case 'A':
        // Select all: the anchor goes to the start and the caret to the end.
        anchor = 0;
        moveCaret(text.size(), true);
        return kOpen;
    case 'c':
    case 'C':
        copySelection(false);
        return kOpen;
    case 'x':
    case 'X':
        copySelection(true);
        return kOpen;
    case 'v':
    case 'V':
        paste();
        return kOpen;
    default:
        return kConfirmed;
    }
}

void TextField::copySelection(bool cut)
{
    if (!hasSelection() || !clipboard)
        return;
    // The offsets are in bytes, so substr copies whole UTF-8 characters.
    clipboard->setText(text.substr(getSelectionStart(), getSelectionEnd() - getSelectionStart()));
    if (cut)
        erase(getSelectionStart(), getSelectionEnd());
}

// The text may come after the field closed: then it pastes nowhere.
void TextField::paste()
{
    if (!clipboard)
        return;
    // The weak copy of alive lets a late answer see that the field has gone and drop the text.
    clipboard->requestText([this, open = std::weak_ptr<const bool>(alive)](const std::string& pasted) {
        if (!open.expired())
            insert(oneLine(pasted));
    });
}

void TextField::insert(const std::string& characters)
{
    const size_t start = getSelectionStart();
    // This replaces the selection, or inserts at the caret when the selection is empty. Example:
    // text "abcd", caret 3, anchor 1, insert "X": the text becomes "aXd" and caret and anchor are
    // both 2.
    text.replace(start, getSelectionEnd() - start, characters);
    caret = anchor = start + characters.size();
    keepCaretVisible();
}

void TextField::erase(size_t from, size_t to)
{
    text.erase(from, to - from);
    // After an erase the selection collapses to where the removed range began.
    caret = anchor = from;
    keepCaretVisible();
}

void TextField::deleteBackward()
{
    if (hasSelection())
        erase(getSelectionStart(), getSelectionEnd());
    else if (caret > 0)
        erase(previousBoundary(caret), caret);
}

void TextField::deleteForward()
{
    if (hasSelection())
        erase(getSelectionStart(), getSelectionEnd());
    else if (caret < text.size())
        erase(caret, nextBoundary(caret));
}

void TextField::moveCaret(size_t offset, bool extend)
{
    caret = offset;
    if (!extend)
        anchor = caret;
    keepCaretVisible();
}

void TextField::stepCaret(bool forward, bool extend)
{
    // Without Shift an arrow first drops the selection at its own end.
    if (hasSelection() && !extend)
        moveCaret(forward ? getSelectionEnd() : getSelectionStart(), false);
    else
        moveCaret(forward ? nextBoundary(caret) : previousBoundary(caret), extend);
}

size_t TextField::previousBoundary(size_t offset) const
{
    if (offset == 0)
        return 0;
    // This steps back over continuation bytes. In "é" (0xC3 0xA9), offset 2 gives 0 rather than 1.
    do
        --offset;
    while (offset > 0 && isContinuationByte(text[offset]));
    return offset;
}

size_t TextField::nextBoundary(size_t offset) const
{
    if (offset >= text.size())
        return text.size();
    do
        ++offset;
    while (offset < text.size() && isContinuationByte(text[offset]));
    return offset;
}

size_t TextField::offsetAt(CCoord x) const
{
    const CCoord left = textLeft();
    size_t best = 0;
    CCoord bestDistance = std::abs(left - x);
    // This measures every character boundary and keeps the one nearest x. On a tie the earlier
    // boundary wins, since only a strictly smaller distance replaces it.
    for (size_t offset = 0; offset < text.size();) {
        offset = nextBoundary(offset);
        const CCoord distance = std::abs(left + widthOf(offset) - x);
        if (distance < bestDistance) {
            best = offset;
            bestDistance = distance;
        }
    }
    return best;
}

CCoord TextField::widthOf(size_t length) const
{
    // The prefix is measured whole, so kerning between its characters counts.
    return measure->getStringWidth(text.substr(0, length).c_str());
}

CRect TextField::textArea() const
{
    CRect area(rect);
    return area.inset(kMargin, 0);
}

CCoord TextField::textLeft() const
{
    const CRect area = textArea();
    const CCoord width = widthOf(text.size());
    // Text that fits is centred, and scroll plays no part.
    if (width <= area.getWidth())
        return area.left + (area.getWidth() - width) / 2;
    return area.left - scroll;
}

void TextField::keepCaretVisible()
{
    const CCoord room = textArea().getWidth();
    const CCoord width = widthOf(text.size());
    if (width <= room) {
        scroll = 0;
        return;
    }
    const CCoord caretAt = widthOf(caret);
    // Example: room 100, text width 300, caret at 250, scroll 0: the caret lies past the right
    // edge, so scroll becomes 150.
    if (caretAt < scroll)
        scroll = caretAt;
    else if (caretAt > scroll + room)
        scroll = caretAt - room;
    // This keeps scroll within 0 to width - room; in the example above, 0 to 200.
    scroll = std::clamp(scroll, CCoord(0), width - room);
}

void TextField::draw(CDrawContext* context) const
{
    const CCoord left = textLeft();
    const CRect line(left, rect.top, left + widthOf(text.size()) + 1, rect.bottom);
    context->saveGlobalState();
    // Text scrolled past the field's edges is clipped away.
    context->setClipRect(rect);
    context->setFont(&font);
    context->setFontColor(style.textColor);
    context->drawString(text.c_str(), line, kLeftText);
    if (hasSelection()) {
        // The selected part again, in its own colours over the selection.
        const CRect selection(left + widthOf(getSelectionStart()), rect.top, left + widthOf(getSelectionEnd()),
                              rect.bottom);
        // Narrowing the clip lets the second drawString paint only the selected glyphs over the
        // fill.
        context->setClipRect(selection);
        context->setFillColor(style.selectionColor.value_or(kDefaultSelectionColor));
        context->drawRect(selection, kDrawFilled);
        context->setFontColor(style.selectedTextColor.value_or(style.textColor));
        context->drawString(text.c_str(), line, kLeftText);
    } else {
        // The caret is one pixel wide at a whole x, one pixel in from the field's top and bottom.
        const CCoord x = std::floor(left + widthOf(caret));
        context->setFillColor(style.caretColor.value_or(style.textColor));
        context->drawRect(CRect(x, rect.top + 1, x + 1, rect.bottom - 1), kDrawFilled);
    }
    context->restoreGlobalState();
}

} // namespace VSTGUI
