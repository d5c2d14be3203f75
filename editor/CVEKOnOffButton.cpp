/*
 * Implements a two-state button drawn from an evenly divided film. Subclasses reuse drawFrame with
 * their own frame counts and opacity. A left click toggles value through the shared gesture
 * helper, and a wheel turn toggles it directly and reports one edit.
 */
#include "editor/CVEKOnOffButton.h"

#include <cmath>
#include <cstring>

#include "editor/ControlGestures.h"
#include "platform/gui/CBitmap.h"

using namespace VSTGUI;

CVEKOnOffButton::CVEKOnOffButton(const CRect& size, CControlListener* listener, long tag, CBitmap* background,
                                 long style)
    : CControl(size, listener, static_cast<int32_t>(tag), background), style(style)
{
}

bool CVEKOnOffButton::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVEKOnOffButton") == 0 || CControl::isTypeOf(type);
}

CView* CVEKOnOffButton::newCopy() const
{
    auto* copy = new CVEKOnOffButton(size, listener, tag, background, style);
    // The copy receives the value state through copyValuesTo; the style is passed to its
    // constructor.
    copyValuesTo(*copy);
    return copy;
}

void CVEKOnOffButton::drawFrame(CDrawContext* context, int32_t frame, int32_t frames, float alpha)
{
    if (background)
        background->drawFrame(context, size, frame, background->getHeight() / frames, alpha);
}

void CVEKOnOffButton::draw(CDrawContext* context)
{
    // Values from 0.5 upward show the on frame.
    drawFrame(context, value >= 0.5f ? 1 : 0, 2);
    setDirty(false);
}

CMouseEventResult CVEKOnOffButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    return ControlGestures::toggleOnLeftClick(*this, value, buttons);
}

bool CVEKOnOffButton::onWheel(const CPoint&, const float& distance, const CButtonState&)
{
    // Only a turn larger than 0.1 in either direction toggles; smaller turns leave the value
    // alone.
    if (std::fabs(distance) > 0.1f)
        value = ControlGestures::toggled(value);
    // The listener is told only when the view is already dirty and has a listener.
    if (isDirty() && listener) {
        invalid();
        ControlGestures::reportSingleEdit(*this);
    }
    // The view is marked dirty whatever happened, and every wheel event is consumed.
    setDirty(true);
    return true;
}
