// The editor on the plug-in's own controller, with a recording host behind
// it, drawn offscreen; its frame is the real editor adapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "HostedEffect.h"
#include "RecordingHost.h"
#include "StripViewHarness.h"
#include "editions/Edition.h"
#include "editor/CChannelLabel.h"
#include "editor/CInfo.h"
#include "editor/CMessageOverlay.h"
#include "editor/CVEKTextEdit.h"
#include "editor/DecodedImages.h"
#include "editor/TemplateEditor.h"
#include "platform/gui/CTextLabel.h"
#include "platform/gui/CVSTGUITimer.h"
#include "platform/system/SpawnedDialogs.h"
#include "platform/vst3/PlatformTypes.h"
#include "shell/NoticeQueue.h"
#include "shell/VEKEditorWrapper.h"
#include "shell/VEKEffectWrapper.h"
#include "tests/editor/NamesTheFontLacks.h"
#include "tests/platform/gui/Pixels.h"
#include "tests/support/AtTheSameMoment.h"
#include "tests/support/StandInDialog.h"
#include "tests/support/TemporaryFolder.h"

using namespace VSTGUI;
using namespace Edition;
using Steinberg::Vst::TemplateEditor;
using Velmarin::VEKEffectWrapper;

namespace {

// One audioMasterAutomate call as the host heard it; == compares the float exactly, so expected
// values must be the very values that were sent.
struct Automation {
    int id;
    float value;
    bool operator==(const Automation& other) const { return id == other.id && value == other.value; }
};

// Lets gtest print a mismatch as {id, value} instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Automation& a)
{
    return out << "{" << a.id << ", " << a.value << "}";
}

// A control placed straight in the frame, such as the preset bar's.
CControl* controlTaggedIn(CFrame* frame, int tag)
{
    // Scans only the frame's direct children, so controls inside a strip's container are never
    // found here; the first match wins.
    for (int32_t i = 0; i < frame->getNbViews(); ++i)
        if (auto* control = dynamic_cast<CControl*>(frame->getView(i)); control && control->getTag() == tag)
            return control;
    return nullptr;
}

CCoord leftOf(const StripEditor* panel)
{
    // Yields -1 both for a panel the editor does not have and for one that is not open; the layout
    // table uses -1 for strips a layout does not show.
    return panel && panel->getContainer() ? panel->getContainer()->getViewSize().left : -1;
}

class TemplateEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Points the XDG config home at the fixture's temporary folder, so any config path
        // resolved during a case lands in a folder the case owns.
        setenv("XDG_CONFIG_HOME", configHome.path.c_str(), 1);
        wrapper = VEKEffectWrapper::create(RecordingHost::callback, kProductTag);
        hosted = std::make_unique<HostedEffect>(wrapper->getAeffect());
        editor = new TemplateEditor(wrapper);
        // The frame is the wrapper's own editor adapter, and it is set before attached, which
        // opens the editor into it.
        editor->setFrame(static_cast<Velmarin::VEKEditorWrapper*>(wrapper->getEditor()));
        editor->attached(nullptr, Steinberg::Vst::kPlatformTypeOffscreen);
        // Drops the host calls made while setting up, so each case sees only the calls made by its
        // own actions.
        host.clear();
    }
    void TearDown() override
    {
        // removed runs before release, so the editor leaves its frame and the controller while the
        // object is still alive; hosted->close then shuts the effect down.
        editor->removed();
        editor->release();
        hosted->close();
        unsetenv("XDG_CONFIG_HOME");
    }

    CFrame* frame() const { return editor->getFrame(); }

    // The point of a strip's control, given in the strip's own coordinates.
    static CPoint inStrip(const StripEditor* strip, CCoord x, CCoord y)
    {
        const CRect& placed = strip->getContainer()->getViewSize();
        // Adds the strip container's placement to a point given relative to the strip, which
        // places the point in the frame's coordinates for the mouse calls.
        return CPoint(placed.left + x, placed.top + y);
    }
    // The centre of a main panel's button, in the frame.
    CPoint centreInPanel(const CView* button) const
    {
        const CPoint centre = button->getViewSize().getCenter();
        return inStrip(editor->getMainPanel(), centre.x, centre.y);
    }
    void click(CPoint where, int32_t buttons = kLButton)
    {
        CPoint at = where;
        // The down handler is passed a mutable point, so the up handler gets a fresh copy of where
        // rather than whatever the first call left in at.
        frame()->platformOnMouseDown(at, buttons);
        at = where;
        frame()->platformOnMouseUp(at, buttons);
    }
    void wheel(const CPoint& where, float distance, int32_t buttons = 0)
    {
        frame()->platformOnMouseWheel(where, kMouseWheelAxisY, distance, buttons);
    }
    // The mouse comes to rest at where, and the editor's timer ticks.
    void restMouseAt(CPoint where)
    {
        frame()->platformOnMouseMoved(where, 0);
        tick();
    }
    // Delivers the timer message straight to the editor, so a case can step the editor's timer
    // work without waiting for a real timer.
    void tick() { editor->notify(nullptr, CVSTGUITimer::kMsgTimer); }

    std::vector<Automation> automation() const
    {
        std::vector<Automation> heard;
        // Keeps only the automate calls, in order: the call's index is the parameter id and opt
        // the value.
        for (const HostCall& call : host.calls())
            if (call.opcode == audioMasterAutomate)
                heard.push_back({call.index, call.opt});
        return heard;
    }
    std::vector<float> automationOf(int id) const
    {
        std::vector<float> values;
        for (const Automation& a : automation())
            if (a.id == id)
                values.push_back(a.value);
        return values;
    }
    std::string hint() const { return editor->getHintLabel()->getText(); }

    TemporaryFolder configHome;
    RecordingHost host;
    VEKEffectWrapper* wrapper = nullptr;
    std::unique_ptr<HostedEffect> hosted;
    TemplateEditor* editor = nullptr;
};

// The high band knob's centre and a point on its ring, in the strip.
const CPoint kHighKnobCentre(62.5, 83.5);
// A point 24.5 pixels to the right of the high knob's centre, at the ring rather than on the knob
// itself.
const CPoint kHighKnobRing(87, 83);

TEST_F(TemplateEditorTest, TheControllerMakesAnEditorForTheNameEditorOnly)
{
    // Only the exact name "editor" yields a view; the match is case-sensitive, and a null name
    // gives null.
    Steinberg::IPlugView* view = wrapper->createView("editor");
    EXPECT_NE(nullptr, dynamic_cast<TemplateEditor*>(view));
    if (view)
        view->release();
    EXPECT_EQ(nullptr, wrapper->createView("Editor"));
    EXPECT_EQ(nullptr, wrapper->createView(nullptr));
}

// An editor that counts the values and notices the controller gives it.
struct ListeningEditor : TemplateEditor {
    using TemplateEditor::TemplateEditor;
    void setParameter(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) override
    {
        // Counts each value the controller passes on before forwarding it, so a case can tell
        // whether the controller still has this editor among its listeners.
        ++heard;
        TemplateEditor::setParameter(id, value);
    }
    int heard = 0;
};

// A parent in which no window can be made leaves no editor behind: nothing
// it built, no decoded image, no place among the controller's listeners.
// The same view opens afterwards where a window can be made.
TEST_F(TemplateEditorTest, AttachingWhereNoWindowCanBeMadeAnswersFalseAndKeepsNothing)
{
    // The fixture's editor is detached first, so the zero image count below belongs to a state
    // with no editor attached.
    editor->removed();
    ASSERT_EQ(0, DecodedImages::instance().count());
    auto* view = new ListeningEditor(wrapper);
    // An X11 embed request with a null parent cannot make a window, so attached must answer
    // kResultFalse.
    EXPECT_EQ(Steinberg::kResultFalse, view->attached(nullptr, Steinberg::kPlatformTypeX11EmbedWindowID));
    EXPECT_EQ(nullptr, view->getFrame());
    EXPECT_EQ(nullptr, view->getMainPanel());
    EXPECT_EQ(0, DecodedImages::instance().count());
    view->heard = 0;
    hosted->setParameter(kIdPower, 0.0f);
    // A value set on the controller after the failed attach must not reach this editor.
    EXPECT_EQ(0, view->heard) << "the controller does not list it";

    // The same object then attaches offscreen, which must work and register it with the
    // controller, so one value set gives exactly one call.
    EXPECT_EQ(Steinberg::kResultOk, view->attached(nullptr, Steinberg::Vst::kPlatformTypeOffscreen));
    ASSERT_NE(nullptr, view->getFrame());
    view->heard = 0;
    hosted->setParameter(kIdPower, 1.0f);
    EXPECT_EQ(1, view->heard);
    view->removed();
    view->release();
    // The fixture's editor is attached again, so TearDown has an attached editor to remove.
    editor->attached(nullptr, Steinberg::Vst::kPlatformTypeOffscreen);
}

TEST_F(TemplateEditorTest, LayoutsWidenWithTX14And2x)
{
    if constexpr (kIsStereo)
        GTEST_SKIP() << "the stereo editor has one layout";
    const CRect narrowHint(395, 487, 610, 503);
    // For each row: the switch values, the layout number they give, the frame width, each panel's
    // left edge (-1 when absent), and the hint and manual-button rectangles.
    const struct {
        float tx14, twoX;
        int layout;
        CCoord width;
        CCoord tx9L, k84L, k84L2, separator, tx9R, k84R, k84R2, mainPanel;
        CRect hint, manual;
    } steps[] = {
        {0, 0, 0, 394, -1, 42, -1, 167, -1, 180, -1, 305, narrowHint, CRect(378, 488, 390, 503)},
        {1, 0, 1, 644, 42, 167, -1, 292, 305, 430, -1, 555, narrowHint, CRect(622, 488, 634, 503)},
        {1, 1, 3, 894, 42, 167, 292, 417, 430, 555, 680, 805, CRect(520, 487, 735, 503), CRect(872, 488, 884, 503)},
        {0, 1, 2, 644, -1, 42, 167, 292, -1, 305, 430, 555, narrowHint, CRect(622, 488, 634, 503)},
        {0, 0, 0, 394, -1, 42, -1, 167, -1, 180, -1, 305, narrowHint, CRect(378, 488, 390, 503)},
    };
    bool first = true;
    for (const auto& s : steps) {
        SCOPED_TRACE("layout " + std::to_string(s.layout));
        host.clear();
        hosted->setParameter(kIdTX14, s.tx14);
        hosted->setParameter(kId2x, s.twoX);
        // The main panel stays 89 from the right edge: 394 - 89 = 305, 644 - 89 = 555, 894 - 89 =
        // 805.
        EXPECT_EQ(s.layout, editor->getCachedLayout());
        EXPECT_EQ(s.width, frame()->getWidth());
        EXPECT_EQ(505, frame()->getHeight());
        EXPECT_EQ(s.tx9L, leftOf(editor->getStripTX9(false)));
        EXPECT_EQ(s.k84L, leftOf(editor->getStripK84(false, false)));
        EXPECT_EQ(s.k84L2, leftOf(editor->getStripK84(false, true)));
        EXPECT_EQ(s.separator, leftOf(editor->getSeparator()));
        EXPECT_EQ(s.tx9R, leftOf(editor->getStripTX9(true)));
        EXPECT_EQ(s.k84R, leftOf(editor->getStripK84(true, false)));
        EXPECT_EQ(s.k84R2, leftOf(editor->getStripK84(true, true)));
        EXPECT_EQ(s.mainPanel, leftOf(editor->getMainPanel()));
        EXPECT_EQ(7, editor->getStripK84(false, false)->getContainer()->getViewSize().top);
        // The caption's state is expected to equal the layout number.
        EXPECT_EQ(s.layout, editor->getCaption()->getState());
        EXPECT_EQ(rectText(s.hint), rectText(editor->getHintLabel()->getViewSize()));
        EXPECT_EQ(rectText(s.manual), rectText(controlTaggedIn(frame(), 1020)->getViewSize()));
        // The first row repeats the layout the editor opened with, so only later rows check that
        // the host was asked once, for exactly the new size.
        if (!first) {
            EXPECT_EQ((std::vector<std::pair<int, int>>{{static_cast<int>(s.width), 505}}), host.windowSizes());
        }
        first = false;
    }
}

TEST_F(TemplateEditorTest, ANoticeOfTheLayoutAlreadyShownChangesNothing)
{
    if constexpr (kIsStereo)
        GTEST_SKIP() << "the stereo editor has one layout";
    // Establishes layout 1 first, so everything after it is a repeat of the same layout.
    hosted->setParameter(kIdTX14, 1.0f);
    CViewContainer* strip = editor->getStripTX9(false)->getContainer();
    host.clear();
    hosted->setParameter(kIdTX14, 1.0f);
    // The editor is also given TX14 = 0.8 directly, and the strip's container pointer must stay
    // the same: 0.8 leaves the same layout as 1.0 here.
    editor->setParameter(kIdTX14, 0.8);
    EXPECT_EQ(strip, editor->getStripTX9(false)->getContainer()) << "no strip was rebuilt";
    EXPECT_TRUE(host.windowSizes().empty());
}

TEST_F(TemplateEditorTest, TheOpenEditorShowsTheControllersValues)
{
    hosted->setParameter(kIdLGainL, 0.25f);
    hosted->setParameter(kIdHFreqL, 0.5f);
    // Both knobs belong to the first left K84 strip. The high knob shows the high frequency on its
    // ring, hence getExtValue rather than getValue below.
    auto* lowKnob = controlTagged<CAnimCoaxK84Knob>(*editor->getStripK84(false, false), kIdLGainL);
    auto* highKnob = controlTagged<CAnimCoaxK84Knob>(*editor->getStripK84(false, false), kIdHGainL);
    ASSERT_TRUE(lowKnob && highKnob);
    EXPECT_EQ(0.25f, lowKnob->getValue());
    EXPECT_EQ(0.5f, highKnob->getExtValue());

    // A value set on another thread reaches the view on the GUI thread only.
    std::thread([this] { hosted->setParameter(kIdLGainL, 0.75f); }).join();
    EXPECT_EQ(0.25f, lowKnob->getValue());
    wrapper->deliverPendingNotices();
    EXPECT_EQ(0.75f, lowKnob->getValue());
}

// Two host threads set one value at the same moment, in either order: once
// the editor has idled it shows the value that stands, whichever thread
// stored last.
TEST_F(TemplateEditorTest, TwoThreadsSettingOneValueAtOnceLeaveTheEditorOnTheValueThatStands)
{
    // Trials alternate which value the first lambda sets, 0.75 or 0.25, so each ordering of the
    // two threads is tried many times.
    constexpr int kTrials = 400;
    // In the full edition the channels are unlinked, so only the left gain identifier is in play.
    if constexpr (!kIsStereo)
        hosted->setParameter(kIdLink, 0.0f);
    auto* knob = controlTagged<CAnimCoaxK84Knob>(*editor->getStripK84(false, false), kIdLGainL);
    ASSERT_TRUE(knob);
    int outOfStep = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const float first = trial % 2 ? 0.25f : 0.75f;
        atTheSameMoment([&] { hosted->setParameter(kIdLGainL, first); },
                        [&] { hosted->setParameter(kIdLGainL, 1.0f - first); });
        wrapper->deliverPendingNotices();
        // Counts a trial as out of step when the knob differs from the value the controller now
        // holds.
        outOfStep += knob->getValue() != hosted->getParameter(kIdLGainL);
    }
    EXPECT_EQ(outOfStep, 0) << "trials of " << kTrials << " that ended showing the value that lost";
}

// An editor that lets another thread set a value after it has read the
// values and before the controller lists it for notices.
class EditorSetFromAnotherThreadAsItOpens : public TemplateEditor {
public:
    EditorSetFromAnotherThreadAsItOpens(VEKEffectWrapper* wrapper, std::function<void()> meanwhile)
        : TemplateEditor(wrapper), meanwhile(std::move(meanwhile))
    {
    }
    bool open(void* parent, const PlatformType& platformType) override
    {
        // The base open runs first and the other thread's set runs afterwards; joining it before
        // returning makes attached return only after the set has happened.
        const bool opened = TemplateEditor::open(parent, platformType);
        std::thread(meanwhile).join();
        return opened;
    }

private:
    std::function<void()> meanwhile;
};

TEST_F(TemplateEditorTest, AValueSetOnAnotherThreadWhileTheEditorOpensIsShown)
{
    editor->removed();
    editor->release();
    // The fixture's editor is replaced by one that sets the left gain during its own open;
    // TearDown later removes and releases this replacement.
    editor = new EditorSetFromAnotherThreadAsItOpens(wrapper, [this] { hosted->setParameter(kIdLGainL, 0.75f); });
    editor->setFrame(static_cast<Velmarin::VEKEditorWrapper*>(wrapper->getEditor()));
    ASSERT_EQ(editor->attached(nullptr, Steinberg::Vst::kPlatformTypeOffscreen), Steinberg::kResultOk);
    // The notice from the set is delivered on this thread before the knob is read.
    wrapper->deliverPendingNotices();
    auto* knob = controlTagged<CAnimCoaxK84Knob>(*editor->getStripK84(false, false), kIdLGainL);
    ASSERT_TRUE(knob);
    EXPECT_EQ(knob->getValue(), 0.75f);
}

TEST_F(TemplateEditorTest, ALayoutChangeFromAnotherThreadWaitsForTheGuiThread)
{
    if constexpr (kIsStereo)
        GTEST_SKIP() << "the stereo editor has one layout";
    std::thread([this] { hosted->setParameter(kIdTX14, 1.0f); }).join();
    // Until notices are delivered, the frame keeps its narrow width and no left TX9 strip exists.
    EXPECT_EQ(394, frame()->getWidth());
    EXPECT_EQ(-1, leftOf(editor->getStripTX9(false)));
    wrapper->deliverPendingNotices();
    EXPECT_EQ(644, frame()->getWidth());
    EXPECT_EQ(42, leftOf(editor->getStripTX9(false)));
}

// A host that answers a size request by switching again, as an automation
// lane may: the second layout follows the first instead of starting inside
// it, and the editor ends with the host's last values.
TEST_F(TemplateEditorTest, ASwitchSetWhileALayoutIsAppliedIsLaidOutAfterIt)
{
    if constexpr (kIsStereo)
        GTEST_SKIP() << "the stereo editor has one layout";
    int depth = 0;
    int deepest = 0;
    // The hook counts nesting depth. On the first size request it turns 2x on, from inside the
    // host's handling of that request.
    host.onCall(audioMasterSizeWindow, [&] {
        deepest = std::max(deepest, ++depth);
        if (host.windowSizes().size() == 1)
            hosted->setParameter(kId2x, 1.0f);
        --depth;
    });
    hosted->setParameter(kIdTX14, 1.0f);
    // Clears the hook, because its lambda refers to locals that end with this case.
    host.onCall(audioMasterSizeWindow, nullptr);
    // A depth of 1 means the second size request came after the first returned, not inside it.
    EXPECT_EQ(1, deepest);
    // Layout 1 is asked for first (644 wide), then layout 3 (894 wide), in that order.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{644, 505}, {894, 505}}), host.windowSizes());
    EXPECT_EQ(3, editor->getCachedLayout());
    EXPECT_EQ(894, frame()->getWidth());
    EXPECT_EQ(680, leftOf(editor->getStripK84(true, true)));
}

TEST_F(TemplateEditorTest, AKnobEditReachesTheControllerAndTheHostUnderItsIdentifier)
{
    StripEditorK84* strip = editor->getStripK84(false, false);
    const float ringBefore = controlTagged<CAnimCoaxK84Knob>(*strip, kIdHGainL)->getExtValue();
    const double gainBefore = wrapper->getParamNormalized(kIdHGainL);

    // One wheel notch on the knob's centre adds 1/32 to the normalised high gain.
    wheel(inStrip(strip, kHighKnobCentre.x, kHighKnobCentre.y), 1.f);
    const float gain = static_cast<float>(gainBefore + 1.0 / 32);
    EXPECT_FLOAT_EQ(gain, wrapper->getParamNormalized(kIdHGainL));
    // The controller and the host both hear the new value, and the host hears it exactly once.
    EXPECT_EQ(std::vector<float>{gain}, automationOf(kIdHGainL)) << "one edit per change";

    // The ring is the band's frequency, one identifier below the gain's
    // pair in the stereo edition and two in the full one.
    host.clear();
    // The same notch on the ring edits the high frequency instead: the host hears only that
    // identifier, and the gain keeps its value.
    wheel(inStrip(strip, kHighKnobRing.x, kHighKnobRing.y), 1.f);
    const float ring = controlTagged<CAnimCoaxK84Knob>(*strip, kIdHGainL)->getExtValue();
    EXPECT_NE(ringBefore, ring);
    EXPECT_FLOAT_EQ(ring, wrapper->getParamNormalized(kIdHFreqL));
    EXPECT_FLOAT_EQ(gain, wrapper->getParamNormalized(kIdHGainL));
    EXPECT_EQ(std::vector<float>{ring}, automationOf(kIdHFreqL));
    EXPECT_TRUE(automationOf(kIdHGainL).empty());
}

TEST_F(TemplateEditorTest, CommandOnAKnobResetsTheLinkOffsetOfItsPairFirst)
{
    if constexpr (kIsStereo)
        GTEST_SKIP() << "the stereo edition does not link";
    // TX14 on makes the left TX9 strip exist, so its drive knob can be wheeled.
    hosted->setParameter(kIdTX14, 1.0f);
    const struct {
        int left, right;
        StripEditor* strip;
        CPoint knob;
    } knobs[] = {
        {kIdHGainL, kIdHGainR, editor->getStripK84(false, false), kHighKnobCentre},
        {kIdDriveL, kIdDriveR, editor->getStripTX9(false), CPoint(63, 85)},
    };
    for (const auto& k : knobs) {
        SCOPED_TRACE(k.left);
        for (bool command : {false, true}) {
            // Values are set while unlinked, leaving right 0.25 below left, and then the link is
            // switched on.
            hosted->setParameter(kIdLink, 0.0f);
            hosted->setParameter(k.left, 0.5f);
            hosted->setParameter(k.right, 0.25f);
            hosted->setParameter(kIdLink, 1.0f);
            wheel(inStrip(k.strip, k.knob.x, k.knob.y), 1.f, command ? kControl : 0);
            const double left = wrapper->getParamNormalized(k.left);
            EXPECT_GT(left, 0.5);
            // A plain notch keeps the right channel 0.25 below the left; with the kControl
            // modifier, the right channel ends equal to the left.
            EXPECT_DOUBLE_EQ(command ? left : left - 0.25, wrapper->getParamNormalized(k.right));
        }
    }
}

// The identifiers the host hears edited when a control bearing tag changes:
// its own, except for the bands' frequencies (their knobs' rings edit them)
// and the placeholders titled "-"; both channels for the hidden both-off button.
std::vector<int> editsHeardForTag(int tag)
{
    const std::vector<int> frequencies = {kIdLFreqL,  kIdLFreqR,  kIdMFreqL,  kIdMFreqR,  kIdHFreqL,  kIdHFreqR,
                                          kIdLFreqL2, kIdLFreqR2, kIdMFreqL2, kIdMFreqR2, kIdHFreqL2, kIdHFreqR2};
    const bool isFrequency = std::find(frequencies.begin(), frequencies.end(), tag) != frequencies.end();
    std::vector<int> edited;
    // The both-channels-off control edits the two bypass identifiers instead of its own tag.
    if (tag == kIdBothChannelsOff)
        edited = {kIdBpsCh1, kIdBpsCh2};
    else if (tag < kNumParams && !isFrequency && std::strcmp(kParameterTable[tag].title, "-") != 0)
        edited = {tag};
    // Only the parameters reach the host.
    edited.erase(std::remove_if(edited.begin(), edited.end(), [](int id) { return id >= kNumParams; }),
                 edited.end());
    return edited;
}

TEST_F(TemplateEditorTest, EveryTagIsEditedUnderTheIdentifiersOfItsRow)
{
    // The loop covers every tag from 0 to the both-off button's, parameters and editor-only tags
    // alike.
    for (int tag = 0; tag <= kIdBothChannelsOff; ++tag) {
        SCOPED_TRACE(tag);
        // Unlinked, so that no edit is mirrored to the other channel.
        if constexpr (!kIsStereo)
            hosted->setParameter(kIdLink, 0.0f);
        auto* control = new CControl(CRect(0, 0, 10, 10), editor, tag);
        control->setValue(0.75f);
        host.clear();
        editor->valueChanged(control);
        // forget drops the reference taken by the construction here.
        control->forget();
        std::vector<Automation> expected;
        for (int id : editsHeardForTag(tag))
            expected.push_back({id, 0.75f});
        EXPECT_EQ(expected, automation());
    }
}

TEST_F(TemplateEditorTest, ClickingTheResizeButtonsRelaysTheWindow)
{
    if constexpr (kIsStereo)
        GTEST_SKIP() << "the stereo editor has no resize buttons";
    MainPanel* panel = editor->getMainPanel();
    const struct {
        bool tx14;
        int layout;
        CCoord width;
    } clicks[] = {{true, 1, 644}, {false, 3, 894}, {true, 2, 644}, {false, 0, 394}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.layout);
        host.clear();
        click(c.tx14 ? centreInPanel(panel->getTx14Button()) : centreInPanel(panel->getTwoXButton()));
        const int id = c.tx14 ? kIdTX14 : kId2x;
        // The button's value bit is read from the layout number: bit 1 for TX14, bit 2 for 2x. For
        // example, layout 2 after a TX14 click gives 2 & 1 = 0.
        EXPECT_EQ(std::vector<float>{(c.layout & (c.tx14 ? 1 : 2)) ? 1.f : 0.f}, automationOf(id));
        EXPECT_EQ(c.layout, editor->getCachedLayout());
        EXPECT_EQ(c.width, frame()->getWidth());
        // The button's position is re-read each time from the main panel, which moves to the frame
        // width less its 89 pixels.
        EXPECT_EQ(c.width - 89, leftOf(panel));
    }
}

// The kit's own pointer events kept out: the timer's hover test alone
// lights and darkens the about and preset-bar buttons, also where a layout
// moved them.
TEST_F(TemplateEditorTest, TheTimerLightsTheButtonUnderTheMouse)
{
    if constexpr (!kIsStereo)
        hosted->setParameter(kId2x, 1.0f);
    MainPanel* panel = editor->getMainPanel();
    CHoverKickButton* buttons[] = {panel->getInfoButton(),
                                   dynamic_cast<CHoverKickButton*>(controlTaggedIn(frame(), 1003)),
                                   dynamic_cast<CHoverKickButton*>(controlTaggedIn(frame(), 1020))};
    for (CHoverKickButton* button : buttons) {
        ASSERT_NE(nullptr, button);
        // The info button is inside the main panel, so its centre is mapped into the frame; the
        // two preset-bar buttons are direct children and already use frame coordinates.
        CPoint where = button == panel->getInfoButton() ? centreInPanel(button) : button->getViewSize().getCenter();
        SCOPED_TRACE(button->getTag());
        // The position arrives as a mouse exit, so any lighting seen after the tick comes from the
        // timer's hover test.
        frame()->onMouseExited(where, CButtonState());
        tick();
        // The stereo editor leaves hovering to the kit.
        EXPECT_EQ(!kIsStereo, button->isHovered());
        where = CPoint(200, 200);
        frame()->onMouseExited(where, CButtonState());
        tick();
        EXPECT_FALSE(button->isHovered());
    }
}

TEST_F(TemplateEditorTest, TheHiddenBothChannelsButtonSwitchesBothChannelsOff)
{
    if constexpr (kIsStereo)
        GTEST_SKIP() << "the stereo editor has no channel buttons";
    // 305 is the main panel's left edge in layout 0, so the click lands 27 pixels into the panel
    // at y 336.
    click(CPoint(305 + 27, 336));
    EXPECT_EQ(1.0, wrapper->getParamNormalized(kIdBpsCh1));
    EXPECT_EQ(1.0, wrapper->getParamNormalized(kIdBpsCh2));
    const std::vector<Automation> heard = automation();
    // Exactly these two automations, in this order: ch1 and then ch2, each at 1.
    EXPECT_EQ((std::vector<Automation>{{kIdBpsCh1, 1.f}, {kIdBpsCh2, 1.f}}), heard);
}

TEST_F(TemplateEditorTest, AClickOnTheCaptionSwitchesMidSideAndTheHostsValueSwitchesItBack)
{
    if constexpr (kIsStereo)
        GTEST_SKIP() << "the stereo editor has no caption";
    click(CPoint(100, 470));
    EXPECT_EQ(1.0, wrapper->getParamNormalized(kIdMS));
    EXPECT_EQ(std::vector<float>{1.f}, automationOf(kIdMS));
    EXPECT_EQ(1.f, controlTagged(*editor->getMainPanel(), kIdMS)->getValue());
    EXPECT_EQ(1.f, editor->getCaption()->getValue());
    // Switching the value back through the controller updates both the caption and the main
    // panel's control.
    hosted->setParameter(kIdMS, 0.0f);
    EXPECT_EQ(0.f, editor->getCaption()->getValue());
    EXPECT_EQ(0.f, controlTagged(*editor->getMainPanel(), kIdMS)->getValue());
}

TEST_F(TemplateEditorTest, TheAboutButtonTogglesTheOverlayAndALayoutChangeTakesItAway)
{
    const CRect about = editor->getMainPanel()->getInfoButton()->getViewSize();
    // The main panel starts at x 305, so the button's centre relative to the panel is shifted by
    // that much.
    const CPoint aboutButton(305 + about.getCenter().x, about.getCenter().y);
    click(aboutButton);
    ASSERT_TRUE(editor->isInfoShown());
    EXPECT_TRUE(frame()->isChild(editor->getInfoView()));
    // The overlay covers the whole narrow frame, 394 wide and the editor's full height.
    EXPECT_EQ(rectText(CRect(0, 0, 394, TemplateEditor::kHeight)), rectText(editor->getInfoView()->getViewSize()));

    // A click anywhere else hides the overlay and takes it out of the frame.
    click(CPoint(200, 200));
    EXPECT_FALSE(editor->isInfoShown());
    EXPECT_FALSE(frame()->isChild(editor->getInfoView()));

    if constexpr (!kIsStereo) {
        click(aboutButton);
        ASSERT_TRUE(editor->isInfoShown());
        // A layout change while the overlay is shown takes it away.
        hosted->setParameter(kId2x, 1.0f);
        EXPECT_FALSE(editor->isInfoShown());
        EXPECT_FALSE(frame()->isChild(editor->getInfoView()));
        // In layout 2 the main panel sits at 644 - 89 = 555. The reopened overlay then covers the
        // wider frame.
        click(CPoint(555 + about.getCenter().x, about.getCenter().y));
        EXPECT_EQ(rectText(CRect(0, 0, 644, 505)), rectText(editor->getInfoView()->getViewSize()));
    }
}

TEST_F(TemplateEditorTest, TheLatencyReachesTheOverlayWhileItIsHidden)
{
    ASSERT_FALSE(editor->isInfoShown());
    wrapper->setParamNormalized(kIdLatency, 96.0 / 96000.0);
    // The text is updated although the overlay was never shown.
    EXPECT_STREQ("Latency: 1.00 ms, 96 samples", editor->getInfoView()->getLatencyText());
}

TEST_F(TemplateEditorTest, TheHintFollowsTheMouseOverTheChannelAndResizeButtons)
{
    if constexpr (kIsStereo)
        GTEST_SKIP() << "the stereo editor has no hint line";
    MainPanel* panel = editor->getMainPanel();
    // A tick with the mouse nowhere over a button shows the default hint.
    tick();
    EXPECT_EQ(TemplateEditor::kDefaultHint, hint());
    restMouseAt(centreInPanel(panel->getTx14Button()));
    EXPECT_EQ("Click to enable TX14s", hint());
    hosted->setParameter(kIdTX14, 1.0f);
    restMouseAt(centreInPanel(panel->getTx14Button()));
    // The same button now has TX14 on, and its hint must describe the opposite action.
    EXPECT_EQ("Click to disable and hide TX14s", hint()) << "the switched button's hint is rewritten";
    restMouseAt(centreInPanel(panel->getTwoXButton()));
    EXPECT_EQ("Click to enable secondary K84s", hint());

    // TX14 is switched off again before the bypass buttons are tried.
    hosted->setParameter(kIdTX14, 0.0f);
    restMouseAt(centreInPanel(panel->getBypass1Button()));
    EXPECT_EQ("Turns off left channel processing.", hint());
    restMouseAt(centreInPanel(panel->getBypass2Button()));
    EXPECT_EQ("Turns off right channel processing.", hint());
    restMouseAt(CPoint(100, 100));
    EXPECT_EQ(TemplateEditor::kDefaultHint, hint());
}

// The main panel moves with the layout, so a host's switch can bring either
// resize button under a resting mouse; the next tick speaks for that button.
TEST_F(TemplateEditorTest, AfterTheHostRelaysTheWindowTheHintSpeaksForTheButtonUnderTheMouse)
{
    if constexpr (kIsStereo)
        GTEST_SKIP() << "the stereo editor has no hint line";
    MainPanel* panel = editor->getMainPanel();
    const struct {
        CPoint at;
        const char* hint;
    } cases[] = {
        {centreInPanel(panel->getTx14Button()), "Click to enable TX14s"},
        {centreInPanel(panel->getTwoXButton()), "Click to enable secondary K84s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        // TX14 on moves the main panel to 555, so the point where a resize button sat at 305 is
        // now over a strip.
        hosted->setParameter(kIdTX14, 1.0f);
        restMouseAt(c.at);
        ASSERT_EQ(TemplateEditor::kDefaultHint, hint()) << "over a strip while TX14 is on";
        // Switching TX14 off brings the panel back under the mouse. A tick with no mouse movement
        // must then give that button's hint.
        hosted->setParameter(kIdTX14, 0.0f);
        tick();
        EXPECT_EQ(c.hint, hint());
    }
}

TEST_F(TemplateEditorTest, TheStereoEditorHasOneFixedLayout)
{
    if constexpr (!kIsStereo)
        GTEST_SKIP() << "the full editor's layouts are tested above";
    EXPECT_EQ(394, frame()->getWidth());
    // The stereo frame is 480 tall: 25 less than the full editor's 505.
    EXPECT_EQ(480, frame()->getHeight());
    EXPECT_EQ(42, leftOf(editor->getStripTX9(false)));
    EXPECT_EQ(167, leftOf(editor->getSeparator()));
    EXPECT_EQ(180, leftOf(editor->getStripK84(false, false)));
    EXPECT_EQ(305, leftOf(editor->getMainPanel()));
    EXPECT_EQ(-1, leftOf(editor->getStripK84(false, true)));
    EXPECT_EQ(nullptr, editor->getStripTX9(true));
    EXPECT_EQ(nullptr, editor->getStripK84(true, false));
    EXPECT_EQ(nullptr, editor->getCaption());
    EXPECT_EQ(nullptr, editor->getHintLabel());

    CViewContainer* strip = editor->getStripK84(false, false)->getContainer();
    // Both layout switches are set. The width and the K84 container pointer must stay the same,
    // meaning nothing was rebuilt.
    hosted->setParameter(kId2x, 1.0f);
    hosted->setParameter(kIdTX14, 1.0f);
    EXPECT_EQ(394, frame()->getWidth());
    EXPECT_EQ(strip, editor->getStripK84(false, false)->getContainer());
    editor->removed();
    // The editor is reopened as well, and even then no size request may reach the host.
    editor->attached(nullptr, Steinberg::Vst::kPlatformTypeOffscreen);
    EXPECT_TRUE(host.windowSizes().empty()) << "the host is never asked to resize, not even on opening";
}

// The stereo editor is 25 pixels shorter and its preset bar that much higher.
TEST_F(TemplateEditorTest, ThePresetBarRunsAlongTheBottomEdge)
{
    // Every rectangle in the table is given for the full editor and raised by this amount in the
    // stereo one.
    const CCoord up = kIsStereo ? 25 : 0;
    const struct {
        int tag;
        CRect rect;
    } controls[] = {
        {1003, CRect(2, 489, 14, 503)},    {1013, CRect(15, 488, 51, 503)},   {1002, CRect(53, 489, 65, 503)},
        {1005, CRect(68, 489, 80, 503)},   {1014, CRect(79, 488, 121, 503)},  {1004, CRect(120, 489, 132, 503)},
        {1000, CRect(139, 487.5, 255, 502.5)}, {1012, CRect(258, 488, 270, 500)}, {1001, CRect(271, 489, 302, 503)},
        {1015, CRect(304, 489, 316, 503)}, {1017, CRect(327, 489, 339, 503)}, {1016, CRect(344, 489, 356, 503)},
        {1018, CRect(366, 489, 378, 503)}, {1020, CRect(378, 488, 390, 503)},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.tag);
        const CControl* control = controlTaggedIn(frame(), c.tag);
        ASSERT_NE(nullptr, control);
        CRect expected = c.rect;
        expected.offset(0, -up);
        EXPECT_EQ(rectText(expected), rectText(control->getViewSize()));
    }
}

// A click on the preset rocker's right half switches to the next preset: the
// user's edit, heard as automation of every value the preset holds.
TEST_F(TemplateEditorTest, APresetChosenInTheEditorIsHeardAsAutomation)
{
    // The rocker (tag 1001) spans x 271 to 302, with its centre at 286.5; x 295 is in its right
    // half. The y value is 496 in the full editor and 25 higher in the stereo one.
    click(CPoint(295, kIsStereo ? 471 : 496));
    ASSERT_EQ(1, wrapper->getPresetNo());
    // Starts each id at -1, a value a preset never holds, so an id the host never heard fails the
    // comparison.
    std::vector<float> lastHeard(kNumParams, -1.f);
    for (const Automation& a : automation())
        lastHeard[a.id] = a.value;
    for (int id = 0; id < kNumParams; ++id)
        EXPECT_EQ(wrapper->getPrograms()[1].value[id], lastHeard[id]) << id;
}

// A host that restores a chunk on another thread while the notices overflow
// loses the chunk's own notices; the name field shows the chunk's preset all
// the same, so that leaving the field (a click, then Escape) cannot switch
// back to the preset it showed before.
TEST_F(TemplateEditorTest, APresetSetOnAnotherThreadReachesTheNameFieldThroughAnOverflow)
{
    // Captures the chunk while preset 5 is current, then moves back to preset 0, so restoring the
    // chunk is a visible switch.
    wrapper->setPresetNo(5);
    void* data = nullptr;
    const VstInt32 size = wrapper->getChunk(&data, false);
    const std::vector<char> chunk(static_cast<char*>(data), static_cast<char*>(data) + size);
    wrapper->setPresetNo(0);
    std::thread([&] {
        // Sets power kCapacity + 1 times, one more than the notice queue holds, before restoring
        // the chunk on the same thread.
        for (size_t i = 0; i <= Steinberg::Vst::NoticeQueue::kCapacity; ++i)
            hosted->setParameter(kIdPower, i % 2 ? 1.0f : 0.0f);
        std::vector<char> restored = chunk;
        wrapper->setChunk(restored.data(), size, false);
    }).join();
    ASSERT_EQ(5, wrapper->getPresetNo());
    wrapper->deliverPendingNotices();
    auto* field = dynamic_cast<CVEKTextEdit*>(editor->presetBarControl(1000));
    ASSERT_NE(nullptr, field);
    // The field's value is the preset number over the last index: 5 / (kPresetCount - 1).
    EXPECT_FLOAT_EQ(5.f / (kPresetCount - 1), field->getValue());
    EXPECT_STREQ(wrapper->getPrograms()[5].name, field->getText());
}

TEST_F(TemplateEditorTest, TheStereoEditorShowsNoOtherChannelOrSection)
{
    if constexpr (!kIsStereo)
        GTEST_SKIP() << "the full editor shows both channels and both sections";
    const StripEditor* panels[] = {editor->getStripTX9(false), editor->getStripK84(false, false),
                                   editor->getMainPanel()};
    // From the second channel's drive on: the ids only the full edition shows.
    for (int id = kIdDriveR; id <= kIdHGainR2; ++id) {
        SCOPED_TRACE(id);
        // A snapshot of all three panels is taken before each value.
        std::vector<ShownValues> before;
        for (const StripEditor* panel : panels)
            before.emplace_back(*panel);
        editor->setParameter(id, 0.01 * (id + 1));
        for (const ShownValues& shown : before)
            EXPECT_TRUE(shown.changes().empty());
    }
}

// Each message replaces the one before; a click on it takes it away.
TEST_F(TemplateEditorTest, WithoutADialogProgramTheEditorSaysSoInItsOwnWindow)
{
    // All three program names are ones that cannot be started, so each button click ends in the
    // editor's own message.
    editor->setSystemDialogs(std::make_unique<SpawnedDialogs>("no-such-zenity-here", "no-such-kdialog-here",
                                                              "no-such-opener-here"));
    auto messages = [this] {
        std::vector<CMessageOverlay*> shown;
        for (int32_t i = 0; i < frame()->getNbViews(); ++i)
            if (auto* message = dynamic_cast<CMessageOverlay*>(frame()->getView(i)))
                shown.push_back(message);
        return shown;
    };
    auto pixelAt = [this](const CPoint& where) {
        // The whole frame is invalidated before idle, so the pixel read reflects a full redraw.
        frame()->invalid();
        frame()->idle();
        return Pixels::at(frame()->getBackBuffer(), static_cast<int>(where.x), static_cast<int>(where.y));
    };
    const struct {
        int button;
        const char* firstLine;
    } cases[] = {
        {1002, "No dialog program could be started."},
        {1005, "No dialog program could be started."},
        {1020, "Could not open manual file:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const CPoint button = controlTaggedIn(frame(), c.button)->getViewSize().getCenter();
        // Clicking twice must still leave one overlay, since the second message replaces the
        // first.
        click(button);
        click(button);
        const std::vector<CMessageOverlay*> shown = messages();
        ASSERT_EQ(1u, shown.size());
        const std::string& text = shown[0]->getText();
        // Only the text before the first newline is compared, since the rest of the message may
        // vary.
        EXPECT_EQ(c.firstLine, text.substr(0, text.find('\n')));
        const CPoint inside(shown[0]->getViewSize().left + 4, shown[0]->getViewSize().top + 4);
        const uint32_t withMessage = pixelAt(inside);
        // A click inside the message removes it, and the pixel at that spot must change back.
        click(inside);
        EXPECT_TRUE(messages().empty());
        EXPECT_NE(withMessage, pixelAt(inside)) << "the message was drawn over the editor";
    }
}

// A value the host hears outside a gesture of its own identifier, or a
// gesture left open, as text; empty when every one sits inside its pair.
std::string editsOutsideTheirGestures(const std::vector<HostCall>& calls)
{
    std::map<int, int> open;
    std::string faults;
    for (const HostCall& call : calls) {
        // Gestures are counted per id, so nested begins of one id are accepted as long as each has
        // its end. A missing map entry starts at 0.
        if (call.opcode == audioMasterBeginEdit)
            ++open[call.index];
        else if (call.opcode == audioMasterEndEdit && --open[call.index] < 0)
            faults += "end " + std::to_string(call.index) + " without begin; ";
        else if (call.opcode == audioMasterAutomate && open[call.index] <= 0)
            faults += "automate " + std::to_string(call.index) + " outside its gesture; ";
    }
    // Any id whose count is not zero at the end had a gesture left open.
    for (const auto& [id, count] : open)
        if (count != 0)
            faults += "gesture " + std::to_string(id) + " left open; ";
    return faults;
}

// Every preset the bar switches to is heard value by value, each inside a
// begin/end pair of its own identifier.
TEST_F(TemplateEditorTest, EveryValueTheBarReportsSitsInsideAGestureOfItsOwnIdentifier)
{
    StandInDialog standIn;
    editor->setSystemDialogs(std::make_unique<SpawnedDialogs>(standIn.program(), "no-such-kdialog-here",
                                                              "no-such-opener-here"));
    ASSERT_TRUE(wrapper->saveBank((configHome / "bank.vkb").c_str()));
    standIn.answer(configHome / "bank.vkb");
    auto centreOf = [this](int tag) { return controlTaggedIn(frame(), tag)->getViewSize().getCenter(); };
    const struct {
        const char* what;
        std::function<void()> act;
    } actions[] = {
        {"rocker", [&] { click(CPoint(centreOf(1001).x + 8, centreOf(1001).y)); }},
        {"wheel over the name", [&] { wheel(centreOf(1000), 1.f); }},
        {"menu", [&] {
             CControl* menu = controlTaggedIn(frame(), 1012);
             // The menu is given a value and its change is reported straight to the editor,
             // without any mouse event.
             menu->setValue(7.f);
             editor->valueChanged(menu);
         }},
        {"recall A", [&] {
             click(centreOf(1015));
             click(centreOf(1017));
         }},
        {"load bank", [&] {
             click(centreOf(1002));
             // The load-bank action finishes only on later timer ticks, so the editor is ticked
             // until the host has heard automation.
             stepUntil([&] { return !automation().empty(); }, [&] { tick(); });
         }},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.what);
        host.clear();
        action.act();
        // Each action must report at least kNumParams values, all inside gestures.
        EXPECT_GE(automation().size(), static_cast<size_t>(kNumParams));
        EXPECT_EQ("", editsOutsideTheirGestures(host.calls()));
    }
}

TEST_F(TemplateEditorTest, PowerOffReachesEveryPanel)
{
    hosted->setParameter(kIdPower, 0.0f);
    // The power state is read from the K84's process button, which the TX9 cases showed is
    // powered.
    auto* proc = controlTagged<CPoweredButton>(*editor->getStripK84(false, false), kIdProcL);
    ASSERT_NE(nullptr, proc);
    EXPECT_EQ(0, proc->getPower());
    hosted->setParameter(kIdPower, 1.0f);
    EXPECT_EQ(1, proc->getPower());
}

// What the host heard of one user action: the identifiers whose gestures
// began, those automated, and every call out of place.
struct HeardGestures {
    std::set<int> begun;
    std::set<int> automated;
    std::vector<std::string> faults;
};

// Unlike editsOutsideTheirGestures, a set tracks which gestures are open, so a second begin of the
// same id before its end is recorded in faults.
HeardGestures gesturesIn(const std::vector<HostCall>& calls)
{
    HeardGestures heard;
    std::set<int> open;
    for (const HostCall& call : calls) {
        const int id = call.index;
        const std::string which = std::to_string(id);
        if (call.opcode == audioMasterBeginEdit) {
            if (!open.insert(id).second)
                heard.faults.push_back("begin " + which + " inside its own gesture");
            heard.begun.insert(id);
        } else if (call.opcode == audioMasterEndEdit) {
            if (open.erase(id) == 0)
                heard.faults.push_back("end " + which + " without a begin");
        } else if (call.opcode == audioMasterAutomate) {
            heard.automated.insert(id);
            if (open.count(id) == 0)
                heard.faults.push_back("automate " + which + " outside its gesture");
        }
    }
    for (int id : open)
        heard.faults.push_back("begin " + std::to_string(id) + " without an end");
    return heard;
}

// Every way the mouse edits a control of the editor's panels, for each
// control kind: clicks, drags and wheel turns on the centre, and on knobs
// their rings, labels, double clicks and corners; with the channels linked
// and not. The host must hear every edit inside a gesture of its own
// identifier, and no gesture of an identifier it does not hear edited.
TEST_F(TemplateEditorTest, EveryEditTheHostHearsSitsInAGestureOfItsOwnIdentifier)
{
    struct Target {
        // Each target keeps a getter and an index instead of a pointer, since a layout change
        // rebuilds the panels and their controls.
        std::function<StripEditor*()> panel;
        int32_t index;
    };
    // Returns to power on, both channels processing and, in the full edition, layout 1. The
    // right-hand strips then exist and are rebuilt the same way after any action.
    auto restore = [&] {
        hosted->setParameter(kIdPower, 1.0f);
        hosted->setParameter(kIdBpsCh1, 0.0f);
        hosted->setParameter(kIdBpsCh2, 0.0f);
        if constexpr (!kIsStereo) {
            hosted->setParameter(kIdTX14, 1.0f);
            hosted->setParameter(kId2x, 0.0f);
        }
    };
    restore();
    // The panels are rebuilt by layout changes: each target is found anew.
    std::vector<Target> targets;
    const std::vector<std::function<StripEditor*()>> panels = {
        [this] { return editor->getStripTX9(false); }, [this] { return editor->getStripK84(false, false); },
        [this] { return editor->getStripTX9(true); },  [this] { return editor->getStripK84(true, false); },
        [this] { return static_cast<StripEditor*>(editor->getMainPanel()); }};
    // panel() is called on each pass, and a panel the edition lacks yields no targets.
    for (const auto& panel : panels)
        for (int32_t i = 0; panel() && i < panel()->getContainer()->getNbViews(); ++i)
            targets.push_back({panel, i});

    auto toFrame = [](const Target& target, CPoint local) {
        const CRect& placed = target.panel()->getContainer()->getViewSize();
        return CPoint(placed.left + local.x, placed.top + local.y);
    };
    // Moves the mouse up one pixel at a time, ten times, with the button held, then releases it at
    // the last point.
    auto drag = [this](CPoint from) {
        CPoint at = from;
        frame()->platformOnMouseDown(at, kLButton);
        for (int up = 1; up <= 10; ++up) {
            at = CPoint(from.x, from.y - up);
            frame()->platformOnMouseMoved(at, kLButton);
        }
        frame()->platformOnMouseUp(at, kLButton);
    };
    std::map<std::string, HeardGestures> byKind;
    for (float link : kIsStereo ? std::vector<float>{0.f} : std::vector<float>{0.f, 1.f}) {
        if constexpr (!kIsStereo)
            hosted->setParameter(kIdLink, link);
        for (const Target& target : targets) {
            auto* control = dynamic_cast<CControl*>(target.panel()->getContainer()->getView(target.index));
            // The about button is skipped, as are views in the panels that are not controls.
            if (!control || control->getTag() == kIdAbout)
                continue;
            const std::string kind = kindOf(control);
            const CRect rect = control->getViewSize();
            std::vector<std::pair<std::string, std::function<void(CPoint)>>> actions = {
                {"click", [&](CPoint at) { click(at); }},
                {"drag", drag},
                {"wheel", [&](CPoint at) { wheel(at, 1.f); }},
            };
            std::vector<std::pair<std::string, CPoint>> places = {{"centre", rect.getCenter()}};
            if (auto* knob = dynamic_cast<CAnimCoaxK84Knob*>(control)) {
                const CPoint centre = knob->getIntCenter();
                // The places are: the ring, 3 pixels outside the inner radius to the right of the
                // centre; a point near the corner; and a label point placed by knob kind.
                places = {{"centre", centre},
                          {"ring", CPoint(centre.x + knob->getIntRadius() + 3, centre.y)},
                          {"corner", CPoint(rect.left + 2, rect.top + 2)},
                          {"label", kind == "band" ? CPoint(rect.left + 90, rect.top + 90)
                                                   : CPoint(rect.left + 95, rect.top + 75)}};
                actions.push_back({"double click", [&](CPoint at) { click(at, kLButton | kDoubleClick); }});
            }
            for (const auto& [placeName, place] : places) {
                for (const auto& [actionName, act] : actions) {
                    SCOPED_TRACE(kind + " " + std::to_string(control->getTag()) + " " + actionName + " on the "
                                 + placeName + (link != 0.f ? ", linked" : ""));
                    const CPoint at = toFrame(target, place);
                    host.clear();
                    act(at);
                    const HeardGestures heard = gesturesIn(host.calls());
                    EXPECT_EQ(std::vector<std::string>{}, heard.faults);
                    // Every identifier begun must also be automated, so no gesture is opened for
                    // an identifier the host never hears edited.
                    EXPECT_EQ(heard.automated, heard.begun);
                    HeardGestures& all = byKind[kind];
                    all.begun.insert(heard.begun.begin(), heard.begun.end());
                    all.automated.insert(heard.automated.begin(), heard.automated.end());
                    // The state is restored after every action, so each action starts from the
                    // same switches and layout.
                    restore();
                    // A restored layout rebuilt the panels.
                    control = dynamic_cast<CControl*>(target.panel()->getContainer()->getView(target.index));
                }
            }
        }
    }
    // Every kind of control that edits was heard editing.
    std::vector<std::string> kinds = {"band", "drive", "freq", "gain", "onoff", "powered"};
    if constexpr (!kIsStereo)
        kinds.insert(kinds.end(), {"switch", "blink", "resize"});
    for (const std::string& kind : kinds)
        EXPECT_FALSE(byKind[kind].automated.empty()) << kind;
}

// The editor's whole picture once what changed is drawn: its rows of
// 0xAARRGGBB pixels.
std::vector<std::vector<uint32_t>> pictureOf(CFrame* frame)
{
    // idle draws whatever is pending first, so the rows read are the picture as it now stands.
    frame->idle();
    cairo_surface_t* buffer = frame->getBackBuffer();
    std::vector<std::vector<uint32_t>> rows(cairo_image_surface_get_height(buffer));
    for (size_t y = 0; y < rows.size(); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(buffer); ++x)
            rows[y].push_back(Pixels::at(buffer, x, static_cast<int>(y)));
    return rows;
}

// The rows where two pictures differ, each with its first and last
// differing column and how many pixels differ; empty when none do.
std::string differingRows(const std::vector<std::vector<uint32_t>>& a, const std::vector<std::vector<uint32_t>>& b)
{
    // Pictures of different sizes are reported as such instead of being compared row by row.
    if (a.size() != b.size() || (!a.empty() && a[0].size() != b[0].size()))
        return "pictures of other sizes";
    std::string rows;
    for (size_t y = 0; y < a.size(); ++y) {
        int first = -1, last = -1, count = 0;
        for (size_t x = 0; x < a[y].size(); ++x)
            if (a[y][x] != b[y][x]) {
                // first is set on the first difference only; last keeps moving right to the latest
                // one.
                first = first < 0 ? static_cast<int>(x) : first;
                last = static_cast<int>(x);
                ++count;
            }
        if (count)
            rows += "row " + std::to_string(y) + ": x " + std::to_string(first) + "-" + std::to_string(last) + ", "
                    + std::to_string(count) + " pixels\n";
    }
    return rows;
}

// However the preset was switched, the editor draws it as one opened on it
// does, to the pixel: a notch of the wheel over the name and a step of the
// rocker redraw only what changed, whose edges need not lie on whole pixels.
TEST_F(TemplateEditorTest, APresetSwitchedByTheWheelOrTheRockerLooksAsInAFreshEditor)
{
    auto at = [this](int tag) { return controlTaggedIn(frame(), tag)->getViewSize().getCenter(); };
    for (int32_t preset = 1; preset <= 3; ++preset) {
        SCOPED_TRACE(preset);
        // Draws what is pending, so the wheel's picture contains only what the wheel changed.
        pictureOf(frame());
        wheel(at(1000), 1.f);
        tick();
        const auto byWheel = pictureOf(frame());
        ASSERT_EQ(preset, wrapper->getPresetNo());

        const CPoint rocker = at(1001);
        // A step left and then right returns to the same preset, so the rocker's picture shows the
        // preset the wheel reached.
        click(CPoint(rocker.x - 8, rocker.y));
        tick();
        pictureOf(frame());
        click(CPoint(rocker.x + 8, rocker.y));
        tick();
        // The arrow under the mouse is lit, as in no fresh editor.
        restMouseAt(CPoint(0, 0));
        const auto byRocker = pictureOf(frame());
        ASSERT_EQ(preset, wrapper->getPresetNo());

        // Detaching and attaching again gives an editor freshly opened on the same preset, the
        // reference the two pictures must match.
        editor->removed();
        editor->attached(nullptr, Steinberg::Vst::kPlatformTypeOffscreen);
        const auto fresh = pictureOf(frame());
        EXPECT_EQ(differingRows(byWheel, fresh), "") << "the wheel";
        EXPECT_EQ(differingRows(byRocker, fresh), "") << "the rocker";
    }
}

// The host names the preset in characters the bar's font lacks: drawn as
// that font's box, the names of each pair would look alike.
TEST_F(TemplateEditorTest, ANameInCharactersTheFontLacksShowsEachOfThem)
{
    const CRect field = controlTaggedIn(frame(), 1000)->getViewSize();
    auto shownAs = [&](const char* name) {
        // Sets the preset name through the effect's dispatcher, the way the host would.
        hosted->dispatch(effSetProgramName, 0, 0, const_cast<char*>(name));
        wrapper->deliverPendingNotices();
        const auto picture = pictureOf(frame());
        std::vector<uint32_t> shown;
        // The rows are read from the field's top to its bottom, and each row from left to right,
        // using whole-pixel bounds of the field's rectangle.
        for (int y = static_cast<int>(field.top); y < static_cast<int>(field.bottom); ++y)
            shown.insert(shown.end(), picture[y].begin() + static_cast<long>(field.left),
                         picture[y].begin() + static_cast<long>(field.right));
        return shown;
    };
    for (const auto& pair : NamesTheFontLacks::kPairs) {
        const std::vector<uint32_t> one = shownAs(pair.one);
        EXPECT_STREQ(pair.one, dynamic_cast<CVEKTextEdit*>(editor->presetBarControl(1000))->getText());
        // The two names of a pair must draw different pixels, so no lacking character is drawn as
        // the same box.
        EXPECT_NE(one, shownAs(pair.other)) << pair.one << " and " << pair.other;
    }
}

} // namespace

