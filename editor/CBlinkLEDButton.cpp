/*
 * Pulses a powered button's lamp. idle steps ledState towards a target above 1 or below 0 and
 * turns back at each end. draw then lays the lit frame over the unlit one at that opacity.
 */
#include "editor/CBlinkLEDButton.h"

namespace {

constexpr double kPulseRate = 0.28;
constexpr double kPulseTop = 1.1;
constexpr double kPulseBottom = -0.1;
constexpr double kFlush = 1e-14;

// Moves level kPulseRate of the way towards target; tiny results flush to 0.
float approach(float level, double target)
{
    // Adding and then subtracting kFlush rounds results far smaller than it to 0. From 0 towards
    // 1.1, one step gives 0.308.
    return static_cast<float>(level + (target - level) * kPulseRate + kFlush - kFlush);
}

} // namespace

void CBlinkLEDButton::draw(VSTGUI::CDrawContext* context)
{
    drawFrame(context, 0, frameCount());
    if (power != 0)
        drawFrame(context, frameToShow(), frameCount(), ledState);
    setDirty(false);
}

void CBlinkLEDButton::idle()
{
    // While off or unpowered, the lamp is held fully lit and the next pulse resumes from there.
    if (power == 0 || value <= 0.5f) {
        ledState = 1.f;
    } else if (ledRising) {
        ledState = approach(ledState, kPulseTop);
        // The targets lie beyond 1 and 0, so each crossing comes in a finite number of steps. The
        // level then clamps to the target and the direction turns.
        if (ledState > 1.f) {
            ledRising = false;
            ledState = static_cast<float>(kPulseTop);
        }
    } else {
        ledState = approach(ledState, kPulseBottom);
        if (ledState < 0.f) {
            ledRising = true;
            ledState = static_cast<float>(kPulseBottom);
        }
    }
    setDirty(true);
}
