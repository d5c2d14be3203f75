/*
 * Lays out and drives the open menu. The constructor sizes a grid of fixed-height rows whose
 * column width fits the widest title. keepWithin may then move that rectangle. Every hit test and
 * drawing step places an entry from the rectangle's top-left corner, using index / rows for the
 * column and index % rows for the row. The input handlers update highlighted and report an
 * Outcome, and a confirmed outcome leaves the entry's index in chosen for the caller to read.
 */
#include "platform/gui/OptionMenuPopup.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFontDesc.h"

namespace VSTGUI {

namespace {

constexpr CCoord kRowHeight = 18;
// Room on the left of every title for the check mark.
constexpr CCoord kCheckRoom = 16;
constexpr CCoord kTextMargin = 8;
const CColor kMenuColor(240, 240, 240);
const CColor kBorderColor(128, 128, 128);
const CColor kHighlightColor(49, 106, 197);

} // namespace

// The initialisers depend on declaration order: titles is filled before rows and columnWidth read
// it. With 10 titles and itemsPerColumn 4, rows is 4; an itemsPerColumn of 0 or 12 gives 10.
OptionMenuPopup::OptionMenuPopup(const std::vector<std::string>& titles, int32_t itemsPerColumn,
                                 int32_t checkedEntry, const CRect& anchor)
    : titles(titles),
      rows(itemsPerColumn > 0 ? std::min(itemsPerColumn, entryCount()) : entryCount()),
      checkedEntry(checkedEntry),
      anchor(anchor),
      columnWidth(std::ceil(kCheckRoom + widestTitle() + 2 * kTextMargin))
{
    // The menu hangs from the control's bottom-left corner. With 10 titles in rows of 4 it is 3
    // columns wide and 72 high.
    rect = CRect(anchor.left, anchor.bottom, anchor.left + getNbColumns() * columnWidth,
                 anchor.bottom + rows * kRowHeight);
}

CCoord OptionMenuPopup::widestTitle() const
{
    const auto measure = CDrawContext::forMeasuring();
    measure->setFont(kNormalFont);
    CCoord widest = 0;
    for (const std::string& title : titles)
        widest = std::max(widest, measure->getStringWidth(title.c_str()));
    return widest;
}

void OptionMenuPopup::keepWithin(const CRect& screen)
{
    CRect placed(rect);
    // Flipping uses the anchor's top, so the menu's bottom edge meets the top of the control. The
    // left-edge shift runs after the right-edge shift, so the left edge wins when the menu is
    // wider than the screen.
    if (placed.bottom > screen.bottom)
        placed.moveTo(placed.left, anchor.top - placed.getHeight());
    if (placed.right > screen.right)
        placed.offset(screen.right - placed.right, 0);
    if (placed.left < screen.left)
        placed.offset(screen.left - placed.left, 0);
    if (placed.top < screen.top)
        placed.offset(0, screen.top - placed.top);
    rect = placed;
}

int32_t OptionMenuPopup::getNbColumns() const
{
    // Ceiling division: 10 entries in 4 rows need 3 columns.
    return rows > 0 ? (entryCount() + rows - 1) / rows : 0;
}

CRect OptionMenuPopup::getEntryRect(int32_t index) const
{
    const CCoord left = rect.left + (index / rows) * columnWidth;
    const CCoord top = rect.top + (index % rows) * kRowHeight;
    return CRect(left, top, left + columnWidth, top + kRowHeight);
}

int32_t OptionMenuPopup::getEntryAt(const CPoint& where) const
{
    if (!rect.pointInside(where))
        return -1;
    // Truncation is safe because pointInside has already placed where at or after the rectangle's
    // top-left corner.
    const auto column = static_cast<int32_t>((where.x - rect.left) / columnWidth);
    const auto row = static_cast<int32_t>((where.y - rect.top) / kRowHeight);
    const int32_t index = column * rows + row;
    // The empty cells at the foot of the last column give indexes past the end. With 10 entries in
    // 4 rows, column 2 row 3 gives 11, so the result is -1.
    return index < entryCount() ? index : -1;
}

FramePopup::Outcome OptionMenuPopup::onKeyDown(const VstKeyCode& key)
{
    switch (key.virt) {
    case VKEY_ESCAPE:
        return kCancelled;
    case VKEY_RETURN:
    case VKEY_ENTER:
        // Return with nothing highlighted leaves the menu open.
        return highlighted >= 0 ? choose(highlighted) : kOpen;
    case VKEY_UP:
        moveHighlight(-1);
        break;
    case VKEY_DOWN:
        moveHighlight(1);
        break;
    default:
        break;
    }
    return kOpen;
}

// The first step from no highlight lands on the checked entry.
void OptionMenuPopup::moveHighlight(int32_t step)
{
    if (highlighted < 0)
        highlighted = std::max(checkedEntry, 0);
    else
        highlighted = std::clamp(highlighted + step, 0, entryCount() - 1);
}

FramePopup::Outcome OptionMenuPopup::onMouseDown(const CPoint& where, const CButtonState& buttons)
{
    // A press outside cancels the menu. A press on an empty cell or with another button keeps it
    // open.
    if (!rect.pointInside(where))
        return kCancelled;
    const int32_t index = getEntryAt(where);
    if (index < 0 || !buttons.isLeftButton())
        return kOpen;
    return choose(index);
}

void OptionMenuPopup::onMouseMoved(const CPoint& where, const CButtonState&)
{
    // Moving off the entries sets the highlight back to -1.
    highlighted = getEntryAt(where);
}

FramePopup::Outcome OptionMenuPopup::choose(int32_t index)
{
    chosen = index;
    return kConfirmed;
}

void OptionMenuPopup::draw(CDrawContext* context) const
{
    // The saved state is restored at the end, so the colours, font and line width set here do not
    // leak to the frame's other drawing.
    context->saveGlobalState();
    context->setFillColor(kMenuColor);
    context->setFrameColor(kBorderColor);
    context->setLineWidth(1);
    context->drawRect(rect, kDrawFilledAndStroked);
    context->setFont(kNormalFont);
    for (int32_t index = 0; index < entryCount(); ++index)
        drawEntry(context, index);
    context->restoreGlobalState();
}

void OptionMenuPopup::drawEntry(CDrawContext* context, int32_t index) const
{
    const CRect entry = getEntryRect(index);
    const bool lit = index == highlighted;
    if (lit) {
        CRect band(entry);
        context->setFillColor(kHighlightColor);
        // The band is one pixel narrower at each side than the entry.
        context->drawRect(band.inset(1, 0), kDrawFilled);
    }
    const CColor ink = lit ? kWhiteCColor : kBlackCColor;
    context->setFontColor(ink);
    // Text starts after the margin and the room kept for the check mark, so titles line up whether
    // or not they are checked.
    const CRect text(entry.left + kTextMargin + kCheckRoom, entry.top, entry.right - kTextMargin, entry.bottom);
    context->drawString(titles[static_cast<size_t>(index)].c_str(), text, kLeftText);
    if (index == checkedEntry) {
        context->setFrameColor(ink);
        // The mark takes the text's ink, so it stays visible on the highlight band.
        drawCheckMark(context, entry);
    }
}

void OptionMenuPopup::drawCheckMark(CDrawContext* context, const CRect& entry) const
{
    // A two-stroke tick: down 3 from the row's middle, then up to 10 right of its start, inside
    // the 16 units kept for it.
    const CCoord left = entry.left + kTextMargin;
    const CCoord middle = entry.top + kRowHeight / 2;
    context->setLineWidth(2);
    context->drawLine(CPoint(left, middle), CPoint(left + 3, middle + 3));
    context->drawLine(CPoint(left + 3, middle + 3), CPoint(left + 10, middle - 4));
    // This puts back the width that draw set before the entries were drawn.
    context->setLineWidth(1);
}

} // namespace VSTGUI
