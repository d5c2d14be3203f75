/*
 * Opens and closes a panel's single container in the frame, and gives subclasses helpers for
 * images, identifier ranges and showing values. Subclasses open through acceptFrame and
 * attachContainer (or the base open), add their controls, and clear their own control pointers
 * before calling close.
 */
#include "editor/StripEditor.h"

#include "editor/CVEKBitmap.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/CViewContainer.h"

using namespace VSTGUI;

namespace {
const CRect kStripSize(0, 0, 125, 448);
} // namespace

StripEditor::StripEditor(CControlListener* listener) : listener(listener) {}

StripEditor::~StripEditor() = default;

bool StripEditor::open(CFrame* newFrame, CPoint position)
{
    if (!acceptFrame(newFrame))
        return false;
    attachContainer(kStripSize, position, kGreyCColor);
    return true;
}

void StripEditor::close()
{
    if (!isOpen)
        return;
    // The true argument has the frame release the container together with every control added to
    // it.
    frame->removeView(container, true);
    container = nullptr;
    isOpen = false;
}

void StripEditor::setParameter(int, double) {}

void StripEditor::setPowerOn(int) {}

bool StripEditor::acceptFrame(CFrame* newFrame)
{
    if (isOpen)
        return false;
    frame = newFrame;
    return frame != nullptr;
}

void StripEditor::attachContainer(const CRect& size, CPoint position, const CColor& backgroundColour)
{
    CRect placed = size;
    // A strip placed at (250, 0) gets the rectangle (250, 0, 375, 448).
    placed.offset(position.x, position.y);
    container = new CViewContainer(placed);
    container->setBackgroundColor(backgroundColour);
    frame->addView(container);
    isOpen = true;
}

void StripEditor::setBackgroundImage(int imageId)
{
    container->setBackground(image(imageId).get());
}

SharedPointer<CBitmap> StripEditor::image(int imageId)
{
    auto* bitmap = new CVEKBitmap(imageId);
    SharedPointer<CBitmap> held(bitmap);
    // Drops the reference that new gave, so the returned pointer is the bitmap's only owner.
    bitmap->forget();
    return held;
}

bool StripEditor::isAmongIds(int id, long baseTag, int lastOffset, int step)
{
    const long offset = id - baseTag;
    // With baseTag 10, lastOffset 6 and step 2, the ids 10, 12, 14 and 16 pass; 11 fails the
    // remainder, 18 lies past the end and 8 gives a negative offset.
    return offset >= 0 && offset <= lastOffset && offset % step == 0;
}

void StripEditor::show(CControl* control, double value)
{
    if (!control)
        return;
    control->setValue(static_cast<float>(value));
    control->setDirty(true);
}
