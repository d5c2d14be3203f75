#include <cstring>

#include "editor/CBlinkLEDButton.h"
#include "editor/CPoweredResizeButton.h"
#include "editor/CVKKickButton2.h"
#include "editor/TemplateEditor.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/CTextLabel.h"
#include "platform/gui/CVSTGUITimer.h"

using namespace VSTGUI;
using namespace Edition;

namespace Steinberg::Vst {

// The about button, the preset bar's hinted controls, then the main panel's
// resize and channel buttons.
std::vector<int> TemplateEditor::hoverOrder()
{
    std::vector<int> codes{kIdAbout};
    for (int32 tag : presetBarHoverOrder())
        codes.push_back(tag);
    codes.insert(codes.end(), {kId2x, kIdTX14, kIdBpsCh1, kIdBpsCh2});
    return codes;
}

CMessageResult TemplateEditor::notify(CBaseObject* sender, IdStringPtr message)
{
    if (frame && message && std::strcmp(message, CVSTGUITimer::kMsgTimer) == 0) {
        // Ahead of any click, but after the first drawing: opening stays quick.
        holdPreampImages();
        onTimer();
    }
    return VEKPresetSystemEditor3::notify(sender, message);
}

// The hint and the synthetic enter and leave calls change only with the
// control under the mouse.
void TemplateEditor::onTimer()
{
    if (mainPanel)
        mainPanel->idle();
    frame->getCurrentMouseLocation(mouseLocation);
    hoverCode = hoverCodeAt(mouseLocation);
    if (hoverCode == lastHintCode)
        return;
    leaveHover(lastHintCode);
    enterHover(hoverCode);
    lastHintCode = hoverCode;
}

// Pointing the last hint at the other resize button rewrites the hint of
// the button just switched at the next tick; after a layout, which may have
// been made before this switch's notice came, every hint is rewritten anyway.
void TemplateEditor::rewriteHintOf(int resizeButton)
{
    if (lastHintCode != kStaleHint)
        lastHintCode = resizeButton == kIdTX14 ? kId2x : kIdTX14;
}

int TemplateEditor::hoverCodeAt(const CPoint& where) const
{
    for (size_t i = 0; i < hintCodes.size(); ++i) {
        const CRect& rect = hintRects[i];
        if (rect.left <= where.x && where.x < rect.right && rect.top <= where.y && where.y < rect.bottom)
            return hintCodes[i];
    }
    return kNoHint;
}

CView* TemplateEditor::hintedControl(int code) const
{
    switch (code) {
    case kIdAbout: return mainPanel ? mainPanel->getInfoButton() : nullptr;
    case kIdTX14: return mainPanel ? mainPanel->getTx14Button() : nullptr;
    case kId2x: return mainPanel ? mainPanel->getTwoXButton() : nullptr;
    case kIdBpsCh1: return mainPanel ? mainPanel->getBypass1Button() : nullptr;
    case kIdBpsCh2: return mainPanel ? mainPanel->getBypass2Button() : nullptr;
    default: return presetBarControl(code);
    }
}

// The hint line speaks for the channel and resize buttons, and a stale hint
// gives way to the default; the about and preset-bar buttons show their own
// hover state.
void TemplateEditor::leaveHover(int code)
{
    if (code == kStaleHint || code == kIdBpsCh1 || code == kIdBpsCh2 || code == kIdTX14 || code == kId2x) {
        setHint(kDefaultHint);
    } else if (CView* control = hintedControl(code)) {
        CPoint where = mouseLocation;
        control->onMouseExited(where, CButtonState(kLButton));
    }
}

void TemplateEditor::enterHover(int code)
{
    switch (code) {
    case kIdBpsCh1:
        setHint("Turns off left channel processing.");
        break;
    case kIdBpsCh2:
        setHint("Turns off right channel processing.");
        break;
    case kIdTX14:
        setHint(tx14On ? "Click to disable and hide TX14s" : "Click to enable TX14s");
        break;
    case kId2x:
        setHint(twoXOn ? "Click to disable and hide secondary K84s" : "Click to enable secondary K84s");
        break;
    default:
        if (CView* control = hintedControl(code)) {
            CPoint where = mouseLocation;
            control->onMouseEntered(where, CButtonState(kLButton));
        }
        break;
    }
}

void TemplateEditor::setHint(const char* text)
{
    if (!hintLabel)
        return;
    hintLabel->setText(text);
    hintLabel->setDirty(true);
}

// A control's rectangle is in its parent's coordinates; the hover test
// works in the frame's.
void TemplateEditor::updateHintRects()
{
    for (size_t i = 0; i < hintCodes.size(); ++i) {
        CView* control = hintedControl(hintCodes[i]);
        if (!control)
            continue;
        CPoint origin(0, 0);
        control->localToFrame(origin);
        hintRects[i] = control->getViewSize();
        hintRects[i].offset(origin.x, origin.y);
    }
}

} // namespace Steinberg::Vst
