#include "editor/CChannelLabel.h"
#include "editor/CInfo.h"
#include "editor/CVKKickButton.h"
#include "editor/TemplateEditor.h"
#include "platform/gui/CFontDesc.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/CTextLabel.h"
#include "platform/vst3/EditController.h"

using namespace VSTGUI;
using namespace Edition;

namespace Steinberg::Vst {

namespace {

constexpr CCoord kStripWidth = 125;
constexpr CCoord kSeparatorWidth = 13;
constexpr CCoord kFirstStripLeft = 42;
constexpr CCoord kStripTop = 7;
constexpr CCoord kMainPanelWidth = 89;
// Enough for a layout and one for a change that came while it was applied.
constexpr int kLayoutRounds = 3;

const CRect kHintRect(395, 487, 610, 503);
const CRect kWideHintRect(520, 487, 735, 503);
const CColor kHintColour(223, 222, 223, 255);

} // namespace

const TemplateEditor::StripRow& TemplateEditor::rowOfLayout(int layout)
{
    static constexpr StripRow kFullRows[4] = {
        {3, {kK84L, kSeparator, kK84R}},
        {5, {kTX9L, kK84L, kSeparator, kTX9R, kK84R}},
        {5, {kK84L, kK84L2, kSeparator, kK84R, kK84R2}},
        {7, {kTX9L, kK84L, kK84L2, kSeparator, kTX9R, kK84R, kK84R2}},
    };
    static constexpr StripRow kStereoRow = {3, {kTX9L, kSeparator, kK84L}};
    if constexpr (kFixedLayout)
        return kStereoRow;
    return kFullRows[layout];
}

StripEditor* TemplateEditor::panelIn(Slot slot) const
{
    switch (slot) {
    case kTX9L: return stripTX9L.get();
    case kK84L: return stripK84L.get();
    case kK84L2: return stripK84L2.get();
    case kSeparator: return separator.get();
    case kTX9R: return stripTX9R.get();
    case kK84R: return stripK84R.get();
    case kK84R2: return stripK84R2.get();
    default: return nullptr;
    }
}

// Closing first makes every placement rebuild the view's controls. Answers
// the right edge of the row.
CCoord TemplateEditor::placeStrips(const StripRow& row)
{
    bool shown[kSlotCount] = {};
    for (int i = 0; i < row.count; ++i)
        shown[row.slots[i]] = true;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (StripEditor* panel = panelIn(static_cast<Slot>(slot)); panel && !shown[slot])
            panel->close();
    CCoord x = kFirstStripLeft;
    for (int i = 0; i < row.count; ++i) {
        if (StripEditor* panel = panelIn(row.slots[i])) {
            panel->close();
            panel->open(frame, CPoint(x, kStripTop));
        }
        x += row.slots[i] == kSeparator ? kSeparatorWidth : kStripWidth;
    }
    return x;
}

void TemplateEditor::placeMainPanel(CCoord width)
{
    if (!mainPanel)
        return;
    mainPanel->close();
    mainPanel->open(frame, CPoint(width - kMainPanelWidth, 0));
}

// A layout never starts inside another: showing the values of a new layout
// passes the switches through here again, and a host may set them from its
// size-window callback. Each round works from one reading of the switches
// and ends with the size it read; a change that came meanwhile gets a round
// of its own afterwards. The rounds are few, so that a host that never stops
// switching cannot hold the GUI thread; the end of the next notice batch,
// at the latest at the next idle, lays out what is left.
void TemplateEditor::updateStripsView()
{
    if constexpr (kFixedLayout)
        return;
    if (layingOut || inNoticeBatch)
        return;
    layingOut = true;
    for (int round = 0; round < kLayoutRounds && frame; ++round) {
        const int layout = currentLayout();
        if (layout == cachedLayout)
            break;
        applyLayout(layout);
    }
    layingOut = false;
}

// Layout number: TX14 + 2 * 2x, each rounded.
int TemplateEditor::currentLayout() const
{
    return rounded(controller->getParamNormalized(kIdTX14)) + 2 * rounded(controller->getParamNormalized(kId2x));
}

void TemplateEditor::applyLayout(int layout)
{
    cachedLayout = layout;
    const CCoord width = placeStrips(rowOfLayout(layout)) + kMainPanelWidth;
    placeMainPanel(width);
    if (caption)
        caption->setState(layout);
    infoRect = CRect(0, 0, width, kHeight);
    hideOverlay();
    moveManualButton(width);
    moveHintLabel(layout);
    updateHintRects();
    showCurrentValues();
    // The buttons moved under the mouse: the next tick speaks for whatever
    // lies there now, whichever button was switched.
    lastHintCode = kStaleHint;
    applySize(width);
}

// A layout change takes the overlay away; it keeps its object for later.
void TemplateEditor::hideOverlay()
{
    if (!infoShown)
        return;
    frame->removeView(infoView, false);
    infoShown = 0;
}

// Beyond the narrowest width the button sits 6 pixels short of the edge
// shift, where the wider background has it.
void TemplateEditor::moveManualButton(CCoord width)
{
    if (!manualButton)
        return;
    CRect rect = presetBarRect(kTagManual);
    if (width != kWidth)
        rect.offset(width - 400, 0);
    manualButton->setViewSize(rect, true);
    manualButton->setMouseableArea(rect);
}

void TemplateEditor::addHintLabel()
{
    if constexpr (kFixedLayout)
        return;
    hintLabel = new CTextLabel(kHintRect, kDefaultHint, nullptr, 0);
    hintLabel->setFont(kNormalFontSmall);
    hintLabel->setFontColor(kHintColour);
    hintLabel->setBackColor(kTransparentCColor);
    hintLabel->setFrameColor(kTransparentCColor);
    frame->addView(hintLabel);
}

void TemplateEditor::moveHintLabel(int layout)
{
    if (hintLabel)
        hintLabel->setViewSize(layout == 3 ? kWideHintRect : kHintRect, true);
}

// Two of the four layouts hide the preamplifier strips; with their images
// decoded ahead, switching TX14 on builds and draws views and decodes
// nothing. Both strips draw the same images: the left one holds them.
void TemplateEditor::holdPreampImages()
{
    if constexpr (kFixedLayout)
        return;
    if (stripTX9L)
        stripTX9L->holdImages();
}

void TemplateEditor::applySize(CCoord width)
{
    const CPoint size(width, kHeight);
    frame->setSize(width, kHeight);
    setEditorSizeConstrains(size, size);
    requestResize(size);
}

} // namespace Steinberg::Vst
