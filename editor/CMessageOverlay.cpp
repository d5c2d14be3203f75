#include "editor/CMessageOverlay.h"

#include <algorithm>
#include <cmath>

#include "editor/ControlColours.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFontDesc.h"
#include "platform/gui/CViewContainer.h"
#include "platform/gui/Utf8.h"

using namespace VSTGUI;

namespace {

// Nearly opaque, so that the text reads clearly over the knobs.
constexpr CColor kBoxColour(10, 10, 10, 235);
constexpr CCoord kWidth = 340;
constexpr CCoord kLineHeight = 16;
constexpr CCoord kMargin = 10;
constexpr CCoord kTextWidth = kWidth - 2 * kMargin;
constexpr char kClosingLine[] = "(Click to close.)";
constexpr char kLeftOutLine[] = "\xE2\x80\xA6";

// The bytes of one character as it is drawn: a byte that starts no whole
// character is drawn on its own, as a replacement character.
size_t characterBytesAt(const std::string& line, size_t start)
{
    return std::max<size_t>(1, utf8CharacterAt(line.data() + start, line.size() - start).length);
}

// The bytes of the longest run of whole characters at the start of the line
// that fits the box, and at least one character.
size_t fittingLength(const std::string& line, CDrawContext& measure)
{
    size_t fits = 0;
    for (size_t end = 0; end < line.size();) {
        end += characterBytesAt(line, end);
        if (fits > 0 && measure.getStringWidth(line.substr(0, end).c_str()) > kTextWidth)
            break;
        fits = end;
    }
    return fits;
}

// A line too wide is broken after the last space or slash that fits, so that
// a path breaks between its folders, unless that would leave the line nearly
// empty (a quote and the root's slash); else between characters.
void appendWrapped(const std::string& line, CDrawContext& measure, std::vector<std::string>& lines)
{
    std::string rest = line;
    while (measure.getStringWidth(rest.c_str()) > kTextWidth) {
        size_t cut = fittingLength(rest, measure);
        const size_t lastBreak = rest.find_last_of(" /", cut - 1);
        if (lastBreak != std::string::npos && lastBreak + 1 >= cut / 3)
            cut = lastBreak + 1;
        lines.push_back(rest.substr(0, cut));
        rest.erase(0, cut);
    }
    lines.push_back(rest);
}

// Where there are more lines than fit, those in the middle, where a long
// path's folders are, give way to one line of an ellipsis: the headline,
// the file's name, the reason and the closing hint stay.
void keepWithin(size_t mostLines, std::vector<std::string>& lines)
{
    if (lines.size() <= mostLines || mostLines < 3)
        return;
    const size_t head = (mostLines - 1) / 2;
    const size_t tail = mostLines - 1 - head;
    lines.erase(lines.begin() + static_cast<long>(head), lines.end() - static_cast<long>(tail));
    lines.insert(lines.begin() + static_cast<long>(head), kLeftOutLine);
}

std::vector<std::string> wrappedLines(const std::string& text, CCoord mostHeight)
{
    const auto measure = CDrawContext::forMeasuring();
    measure->setFont(kNormalFontSmall);
    std::vector<std::string> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        appendWrapped(text.substr(start, end - start), *measure, lines);
        start = end + 1;
    }
    lines.push_back(kClosingLine);
    keepWithin(static_cast<size_t>(std::max<CCoord>(0, (mostHeight - 2 * kMargin) / kLineHeight)), lines);
    return lines;
}

// On whole pixels: a box edge between two rows is smoothed into both, and the
// row beyond the box is not redrawn when the box goes.
CRect boxWithin(const CRect& area, size_t lineCount)
{
    const CPoint centre = area.getCenter();
    const CCoord height = static_cast<CCoord>(lineCount) * kLineHeight + 2 * kMargin;
    const CCoord left = std::floor(centre.x - kWidth / 2);
    const CCoord top = std::floor(centre.y - height / 2);
    return CRect(left, top, left + kWidth, top + height);
}

} // namespace

CMessageOverlay::CMessageOverlay(const CRect& area, const std::string& text)
    : CMessageOverlay(area, text, wrappedLines(text, area.getHeight()))
{
}

CMessageOverlay::CMessageOverlay(const CRect& area, const std::string& text, std::vector<std::string> lines)
    : CView(boxWithin(area, lines.size())), text(text), lines(std::move(lines))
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
    for (const std::string& shown : lines) {
        context->drawString(shown.c_str(), line, kCenterText, true);
        line.offset(0, kLineHeight);
    }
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
