/*
 * Draws the channel caption as a slice of one image chosen by a source offset. setState sets the
 * slice's width and row for a layout. setValue moves the offset by the mid/side block only when
 * the rounded state changes. A left click toggles value through the shared gesture helper.
 */
#include "editor/CChannelLabel.h"

#include "editor/ControlGestures.h"
#include "platform/gui/CBitmap.h"

using namespace VSTGUI;

namespace {

// The caption image holds rows of 32 pixels: one per layout width, then the
// same with the mid/side names.
constexpr CCoord kRowHeight = 32;
// The mid/side rows lie three rows of 32 below the plain ones, one per distinct width.
constexpr CCoord kMidSideRows = 96;
const CRect kWidestCaption(33, 455, 804, 487);

struct LayoutCaption {
    CCoord right;
    CCoord row;
};

LayoutCaption captionOfLayout(int layout)
{
    switch (layout) {
    case 0:
        // Layouts 1 and 2 share a row and a width, here 554 - 33 = 521 pixels; any layout above 2
        // takes the widest one.
        return {304, 0};
    case 1:
    case 2:
        return {554, kRowHeight};
    default:
        return {804, 2 * kRowHeight};
    }
}

} // namespace

CChannelLabel::CChannelLabel(const CRect& size, CControlListener* listener, int tag, CBitmap* background,
                             const CPoint& offset)
    : CMovieBitmap(size, listener, tag, 1, size.getHeight(), background, offset)
{
}

void CChannelLabel::draw(CDrawContext* context)
{
    if (background)
        background->draw(context, size, sourceOffset);
    setDirty(false);
}

CMouseEventResult CChannelLabel::onMouseDown(CPoint&, const CButtonState& buttons)
{
    return ControlGestures::toggleOnLeftClick(*this, value, buttons);
}

void CChannelLabel::setValue(float newValue)
{
    value = newValue;
    // Rounds to the nearest state: 0.4 gives 0 and 0.6 gives 1.
    const int midSide = static_cast<int>(newValue + 0.5f);
    if (midSide == msShown)
        return;
    msShown = midSide;
    // This is a relative move, so it is correct only while msShown matches the offset, which
    // setState rebuilds absolutely.
    sourceOffset.y += midSide != 0 ? kMidSideRows : -kMidSideRows;
}

void CChannelLabel::setState(int layout)
{
    state = layout;
    const LayoutCaption caption = captionOfLayout(layout);
    CRect rect(kWidestCaption);
    rect.right = caption.right;
    // For example, layout 2 with mid/side shown starts at row 32 + 96 = 128.
    sourceOffset = CPoint(0, caption.row + (msShown == 1 ? kMidSideRows : 0));
    setViewSize(rect, true);
    setMouseableArea(rect);
}
