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
constexpr CCoord kTextWidth = kWidth - 2 * kMargin;
constexpr char kClosingLine[] = "(Click to close.)";

bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The bytes of the longest run of whole characters at the start of the line
// that fits the box, and at least one character.
size_t fittingLength(const std::string& line, CDrawContext& measure)
{
    size_t fits = 0;
    for (size_t end = 1; end <= line.size(); ++end) {
        if (end < line.size() && !startsCharacter(line[end]))
            continue;
        if (fits > 0 && measure.getStringWidth(line.substr(0, end).c_str()) > kTextWidth)
            break;
        fits = end;
    }
    return fits;
}

// A line too wide is broken after the last space or slash that fits, so
// that a path breaks between its folders, else between characters.
void appendWrapped(const std::string& line, CDrawContext& measure, std::vector<std::string>& lines)
{
    std::string rest = line;
    while (measure.getStringWidth(rest.c_str()) > kTextWidth) {
        size_t cut = fittingLength(rest, measure);
        const size_t lastBreak = rest.find_last_of(" /", cut - 1);
        if (lastBreak != std::string::npos)
            cut = lastBreak + 1;
        lines.push_back(rest.substr(0, cut));
        rest.erase(0, cut);
    }
    lines.push_back(rest);
}

std::vector<std::string> wrappedLines(const std::string& text)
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
    return lines;
}

CRect boxAround(const CPoint& centre, size_t lineCount)
{
    const CCoord height = static_cast<CCoord>(lineCount) * kLineHeight + 2 * kMargin;
    return CRect(centre.x - kWidth / 2, centre.y - height / 2, centre.x + kWidth / 2, centre.y + height / 2);
}

} // namespace

CMessageOverlay::CMessageOverlay(const CPoint& centre, const std::string& text)
    : CMessageOverlay(centre, text, wrappedLines(text))
{
}

CMessageOverlay::CMessageOverlay(const CPoint& centre, const std::string& text, std::vector<std::string> lines)
    : CView(boxAround(centre, lines.size())), text(text), lines(std::move(lines))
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
