/*
 * Draws the about panel as a filled rectangle with centred lines stepped down from the control's
 * top. It also keeps a latency line that setLatency rewrites. newCopy carries over the value range
 * and that line. A left click toggles value through the shared gesture helper.
 */
#include "editor/CInfo.h"

#include <cstdio>
#include <cstring>

#include "editions/Edition.h"
#include "editor/ControlColours.h"
#include "editor/ControlGestures.h"
#include "platform/gui/CDrawContext.h"

using namespace VSTGUI;

namespace {

constexpr char kVersion[] = "v.1.5.0";
constexpr char kAboutLine2[] = "Velmarin";
constexpr char kAboutLine3[] = "Equaliser with transformer and amplifier saturation";
constexpr char kCredit[] = "VST PlugIn Technology by Steinberg";
constexpr CCoord kTextBlockHeight = 240;

// The stereo edition's longer name pushes its smaller version line further right.
const CFontRef kVersionFont = Edition::kIsStereo ? kNormalFontVerySmall : kNormalFontSmaller;
constexpr CCoord kVersionShift = Edition::kIsStereo ? 50 : 43;

const char* sampleCount(float milliseconds)
{
    // The three cases: below 0.75 ms gives "0", below 1.875 ms gives "96", and anything else gives
    // "120".
    if (milliseconds < 0.75f)
        return "0";
    if (milliseconds < 1.875f)
        return "96";
    return "120";
}

} // namespace

CInfo::CInfo(const CRect& size, CControlListener* listener, long tag, CBitmap* background)
    : CControl(size, listener, static_cast<int32_t>(tag), background)
{
    // This line is shown until the first setLatency call.
    std::snprintf(latencyText, sizeof(latencyText), "Latency: 2.72 ms, 120 samples");
}

bool CInfo::isTypeOf(IdStringPtr type) const
{
    // Matches its own name first and then defers to CControl's answer.
    return std::strcmp(type, "CInfo") == 0 || CControl::isTypeOf(type);
}

CView* CInfo::newCopy() const
{
    auto* copy = new CInfo(size, listener, tag, background);
    copy->value = value;
    copy->defaultValue = defaultValue;
    copy->vmin = vmin;
    copy->vmax = vmax;
    // The whole buffer is copied, terminator included.
    std::memcpy(copy->latencyText, latencyText, sizeof(latencyText));
    return copy;
}

void CInfo::draw(CDrawContext* context)
{
    context->setFillColor(kCColorAbout);
    context->drawRect(size, kDrawFilled);
    context->setFontColor(kCColorAboutFont);

    const struct {
        CCoord dx;
        CCoord dy;
        CFontRef font;
        const char* text;
    } lines[] = {
        {0, 0, kNormalFont, Edition::kProductName},
        {kVersionShift, 1, kVersionFont, kVersion},
        {-kVersionShift, 19, kNormalFont, "by"},
        {0, 20, kNormalFont, kAboutLine2},
        {0, 20, kNormalFont, kAboutLine3},
        {0, 30, kNormalFont, kCredit},
        {0, 80, kNormalFont, latencyText},
    };
    // Every line's rectangle is the previous one moved by dx and dy, so the offsets add up. The
    // version line sits 1 lower and shifts right, the next line shifts back by the same amount,
    // and the latency line ends 170 below the top.
    CRect line(0, 0, size.right, kTextBlockHeight);
    line.offset(size.left, size.top);
    for (const auto& l : lines) {
        line.offset(l.dx, l.dy);
        context->setFont(l.font);
        context->drawString(l.text, line, kCenterText, true);
    }
    setDirty(false);
}

CMouseEventResult CInfo::onMouseDown(CPoint&, const CButtonState& buttons)
{
    return ControlGestures::toggleOnLeftClick(*this, value, buttons);
}

void CInfo::setLatency(float seconds)
{
    // For example, 0.0025 seconds gives "Latency: 2.50 ms, 120 samples".
    const float milliseconds = seconds * 1000.f;
    // Bounded: a latency of a second or more would not fit the line.
    std::snprintf(latencyText, sizeof(latencyText), "Latency: %.2f ms, %s samples", milliseconds,
                  sampleCount(milliseconds));
    setDirty(true);
}
