/*
 * Opens a 13 by 448 container that shows the separator image over a transparent background, and
 * otherwise keeps the base panel's behaviour.
 */
#include "editor/StripSeparator.h"

using namespace VSTGUI;

namespace {
const CRect kSeparatorSize(0, 0, 13, 448);
constexpr int kSeparatorImage = 10024;
} // namespace

StripSeparator::StripSeparator(CControlListener* listener) : StripEditor(listener) {}

bool StripSeparator::open(CFrame* newFrame, CPoint position)
{
    if (!acceptFrame(newFrame))
        return false;
    attachContainer(kSeparatorSize, position);
    setBackgroundImage(kSeparatorImage);
    return true;
}
