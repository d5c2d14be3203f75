#include "editor/CMessageOverlay.h"

#include <algorithm>

#include "editor/ControlColours.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFontDesc.h"
#include "platform/gui/CViewContainer.h"

using namespace VSTGUI;

namespace {

// Nearly opaque, so that the text reads clearly over the knobs.
constexpr CColor kBoxColour(10, 10, 10, 235);
constexpr CCoord kWidth = 340;
constexpr CCoord kLineHeight = 16;
constexpr CCoord kMargin = 10;
constexpr char kClosingLine[] = "(Click to close.)";

CCoord heightFor(const std::string& text)
{
    const auto lines = static_cast<CCoord>(std::count(text.begin(), text.end(), '\n') + 2);
    return lines * kLineHeight + 2 * kMargin;
}

} // namespace

CMessageOverlay::CMessageOverlay(const CPoint& centre, const std::string& text)
    : CView(CRect(centre.x - kWidth / 2, centre.y - heightFor(text) / 2, centre.x + kWidth / 2,
                  centre.y + heightFor(text) / 2)),
      text(text)
{
}

void CMessageOverlay::draw(CDrawContext* context)
{
    context->setFillColor(kBoxColour);
    context->drawRect(size, kDrawFilled);
    context->setFrameColor(kCColorAboutFont);
    context->drawRect(size, kDrawStroked);
    context->setFontColor(kCColorAboutFont);
    context->setFont(kNormalFontSmall);
    CRect line(size.left, size.top + kMargin, size.right, size.top + kMargin + kLineHeight);
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        context->drawString(text.substr(start, end - start).c_str(), line, kCenterText, true);
        line.offset(0, kLineHeight);
        start = end + 1;
    }
    context->drawString(kClosingLine, line, kCenterText, true);
    setDirty(false);
}

// The container keeps the view alive until the click is handled.
CMouseEventResult CMessageOverlay::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    if (auto* parent = dynamic_cast<CViewContainer*>(getParentView()))
        parent->removeView(this, true);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}
