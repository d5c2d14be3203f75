/*
 * Draws the frame its value selects while power is nonzero, and frame 0 otherwise.
 */
#include "editor/CPowerLED.h"

using namespace VSTGUI;

CPowerLED::CPowerLED(const CRect& size, CControlListener* listener, int tag, int subPixmaps, double heightOfOneImage,
                     CBitmap* background, const CPoint& offset)
    : CMovieBitmap(size, listener, tag, subPixmaps, heightOfOneImage, background, offset)
{
}

void CPowerLED::draw(CDrawContext* context)
{
    drawFrame(context, power != 0 ? frameOfValue() : 0);
    setDirty(false);
}
