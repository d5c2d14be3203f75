/*
 * Tests the edit controller through its public calls: which parameters and unit it registers,
 * which views it gives, how parameter notices reach open editors from the GUI thread and from
 * other threads, and, in the full edition only, how left/right pairs follow each other while
 * linked. RecordingController keeps every edit the controller announces, so tests can compare them
 * in order. Each fixture test starts from an initialized controller with its start-up edits
 * cleared, and terminates it at the end. Notices raised on other threads reach editors only when
 * the test thread, which plays the GUI thread, calls deliverPendingNotices.
 */
#include <gtest/gtest.h>

#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "FakeEditor.h"
#include "TemporaryConfigHome.h"
#include "editions/Edition.h"
#include "shell/TemplateController3.h"

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Edition;
using Edit = std::pair<ParamID, ParamValue>;

// The controller as the wrapper uses it, with the edits it announces written down.
class RecordingController : public TemplateController3 {
public:
    // Records the edit and answers kResultOk without passing it on, so edits holds exactly what
    // the controller announced, in the order it announced them.
    tresult performEdit(ParamID id, ParamValue value) override
    {
        edits.emplace_back(id, value);
        return kResultOk;
    }

    std::vector<Edit> edits;
};

class TemplateController3Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(controller.initialize(nullptr), kResultOk);
        // Starting up applies preset zero; clearing here leaves only the edits caused by the
        // test's own calls.
        controller.edits.clear();
    }
    void TearDown() override { controller.terminate(); }

    // Goes through setParamNormalized, the host's entry point, so linking, notices and
    // cross-thread queueing all run as they would for a host.
    void set(int id, double value) { controller.setParamNormalized(id, value); }
    double value(int id) { return controller.getParamNormalized(id); }

    // The controller reads the user's defaults when it starts and stores the
    // remembered names when it ends: never the real user's.
    TemporaryConfigHome configHome;
    // Declared after configHome, so it is built once the temporary home exists and is destroyed
    // before the home is removed.
    RecordingController controller;
};

TEST_F(TemplateController3Test, ParametersAreRegisteredWithTheLinkOnAndPresetZeroApplied)
{
    // One parameter more than kNumParams, yet none has identifier kNumParams, so the extra one
    // carries an identifier outside 0 to kNumParams.
    EXPECT_EQ(controller.getParameterCount(), kNumParams + 1);
    for (int position = 0; position < kNumParams; ++position)
        EXPECT_EQ(controller.getParameterObject(position)->getInfo().id, static_cast<ParamID>(position));
    // The flags equal kIsReadOnly exactly, with no other bit set.
    EXPECT_EQ(controller.getParameterObject(kIdLatency)->getInfo().flags, ParameterInfo::kIsReadOnly);
    EXPECT_EQ(controller.getParameterObject(kNumParams), nullptr);
    UnitInfo unit;
    ASSERT_EQ(controller.getUnitCount(), 1);
    ASSERT_EQ(controller.getUnitInfo(0, unit), kResultOk);
    EXPECT_STREQ(unit.name, "Unit1");
    EXPECT_EQ(unit.id, 1);
    EXPECT_EQ(unit.parentUnitId, kRootUnitId);
    // Preset zero is already applied after initialize: power at 1, left output at 0.5.
    EXPECT_EQ(value(kIdPower), 1.0);
    EXPECT_EQ(value(kIdOutputL), 0.5);
}

TEST_F(TemplateController3Test, NoViewButTheEditorAndNoneUntilTheEditorExists)
{
    // Neither spelling yields a view, because no editor has been created in this fixture.
    EXPECT_EQ(controller.createView("Editor"), nullptr);
    EXPECT_EQ(controller.createView("editor"), nullptr);
}

TEST_F(TemplateController3Test, EveryBusBelongsToTheRootUnit)
{
    // 7 is only a marker, so the test shows that the call overwrites it.
    UnitID unit = 7;
    EXPECT_EQ(controller.getUnitByBus(0, 0, 0, 0, unit), kResultOk);
    EXPECT_EQ(unit, kRootUnitId);
}

TEST_F(TemplateController3Test, NoticesReachEveryOpenEditorInOrderAndAreNotStored)
{
    FakeEditor first(&controller), second(&controller);
    first.open();
    second.open();
    set(kIdPresetNamesChanged, 0.0);
    set(kIdLatency, 120.0 / 44100.0);
    set(kIdPower, 0.0);
    // The first editor closes before the last power change, so only the second editor hears it.
    first.close();
    set(kIdPower, 1.0);

    const std::vector<FakeEditor::Notice> expected = {
        {kIdPresetNamesChanged, 0.0}, {kIdLatency, 120.0 / 44100.0}, {kIdPower, 0.0}};
    EXPECT_EQ(first.notices, expected);
    std::vector<FakeEditor::Notice> expectedSecond = expected;
    expectedSecond.emplace_back(kIdPower, 1.0);
    EXPECT_EQ(second.notices, expectedSecond);
    // The latency notice reached the editors, but the stored value stays 0, and no notice is
    // announced to the host as an edit.
    EXPECT_EQ(value(kIdLatency), 0.0);
    EXPECT_TRUE(controller.edits.empty());
}

// Host automation on another thread never walks the editors' list: its
// notices wait, in order, for the GUI thread's next delivery. A notice
// raised on the GUI thread meanwhile goes straight to the editors; it does
// not take the waiting ones along, or a GUI-thread call would lay out
// for whatever the other threads go on switching.
TEST_F(TemplateController3Test, NoticesFromAnotherThreadArriveOnTheGuiThreadInOrder)
{
    FakeEditor editor(&controller);
    editor.open();
    std::thread host([&] {
        set(kIdPower, 0.0);
        set(kIdChannel, 0.25);
        set(kIdPower, 1.0);
    });
    host.join();
    // The host thread's three values are held back: the editor has heard nothing yet.
    EXPECT_TRUE(editor.notices.empty());

    set(kIdMS, 1.0);
    // kIdMS, set on this thread, went straight to the editor, while the three queued notices still
    // wait behind it.
    EXPECT_EQ(editor.notices, (std::vector<FakeEditor::Notice>{{kIdMS, 1.0}}));
    // Delivery hands over the waiting notices in the order they were raised, after the one already
    // delivered.
    controller.deliverPendingNotices();
    const std::vector<FakeEditor::Notice> expected = {
        {kIdMS, 1.0}, {kIdPower, 0.0}, {kIdChannel, 0.25}, {kIdPower, 1.0}};
    EXPECT_EQ(editor.notices, expected);
    // Every notice was delivered on the test thread, never on a host thread.
    for (std::thread::id thread : editor.threads)
        EXPECT_EQ(thread, std::this_thread::get_id());

    // The queue keeps working after a delivery: a later value from another thread arrives at the
    // next one.
    std::thread later([&] { set(kIdChannel, 1.0); });
    later.join();
    controller.deliverPendingNotices();
    EXPECT_EQ(editor.notices.back(), FakeEditor::Notice(kIdChannel, 1.0));
    editor.close();
}

TEST_F(TemplateController3Test, AnOverflowingQueueIsMadeGoodWithEveryCurrentValue)
{
    FakeEditor editor(&controller);
    editor.open();
    std::thread host([&] {
        // i runs from 0 to kCapacity inclusive, which is kCapacity + 1 values, one more than the
        // queue can hold.
        for (size_t i = 0; i <= NoticeQueue::kCapacity; ++i)
            set(kIdOutputL, (i % 100) / 100.0);
    });
    host.join();
    controller.deliverPendingNotices();
    // After an overflow the delivery gives the kCapacity queued notices, then one notice per
    // identifier with its current value, then kIdPresetNamesChanged: kCapacity + kNumParams + 1 in
    // all.
    ASSERT_EQ(editor.notices.size(), NoticeQueue::kCapacity + kNumParams + 1);
    for (int id = 0; id < kNumParams; ++id)
        EXPECT_EQ(editor.notices[NoticeQueue::kCapacity + id], FakeEditor::Notice(id, value(id)));
    EXPECT_EQ(editor.notices.back().first, static_cast<ParamID>(kIdPresetNamesChanged)) << "the preset bar reads the bank";
    editor.close();
}

// Host threads that never stop raising cannot hold the GUI thread: one
// delivery takes at most a queue's worth, as one batch, even where each
// notice delivered has another raised, and the rest waits for the next. A
// notice raised on the GUI thread inside the batch does not end it early.
TEST_F(TemplateController3Test, ADeliveryIsOneBatchOfAtMostAQueuesWorth)
{
    FakeEditor editor(&controller);
    editor.open();
    size_t raised = 0;
    // Each power notice raises another power value from a fresh thread, up to kCapacity + 8 times,
    // so the queue keeps refilling while it is emptied; the first one also raises kIdMS on this
    // thread, inside the batch.
    editor.onNotice = [&](ParamID id) {
        if (id == kIdPower && raised++ < NoticeQueue::kCapacity + 8)
            std::thread([&] { set(kIdPower, 0.5); }).join();
        if (id == kIdPower && raised == 1)
            set(kIdMS, 1.0);
    };
    std::thread([&] { set(kIdPower, 0.25); }).join();
    controller.deliverPendingNotices();
    // The delivery stopped after kCapacity queued notices plus the kIdMS notice raised inside it,
    // although more power values were raised meanwhile.
    EXPECT_EQ(editor.notices.size(), NoticeQueue::kCapacity + 1) << "a queue's worth and the GUI thread's own";
    // The kIdMS notice raised inside the batch neither opened nor closed a batch of its own.
    EXPECT_EQ(editor.batchesBegun, 1);
    EXPECT_EQ(editor.batchesEnded, 1);

    editor.onNotice = nullptr;
    // With onNotice cleared nothing more is raised, and the next delivery finds exactly one notice
    // still waiting.
    controller.deliverPendingNotices();
    EXPECT_EQ(editor.notices.size(), NoticeQueue::kCapacity + 2);
    EXPECT_EQ(editor.batchesEnded, 2);
    editor.close();
}

TEST_F(TemplateController3Test, WithoutOpenEditorsNothingWaits)
{
    // The value is set while no editor is open, so nothing is kept for an editor that opens later.
    std::thread host([&] { set(kIdPower, 0.0); });
    host.join();
    FakeEditor editor(&controller);
    editor.open();
    controller.deliverPendingNotices();
    EXPECT_TRUE(editor.notices.empty());
    editor.close();
}

TEST_F(TemplateController3Test, PresetNumbersOutsideTheBankChangeNothing)
{
    // -1 and kPresetCount sit just outside the bank, one on each side; neither announces an edit.
    for (int preset : {-1, kPresetCount}) {
        controller.setPresetNo(preset);
        EXPECT_TRUE(controller.edits.empty());
    }
}

// The stereo controller has no link state, offsets or link handling at all.
TEST(TemplateController3EditionTest, OnlyTheFullEditionLinksItsChannels)
{
    // Checked at compile time: the controller derives from LinkingController exactly when the
    // edition is not stereo.
    EXPECT_EQ((std::is_base_of_v<LinkingController, TemplateController3>), !kIsStereo);
}

#if defined(VEK_EDITION_FULL)
// Left/right linking exists in the full edition only.
using LinkTest = TemplateController3Test;

TEST_F(LinkTest, PresetNumbersOutsideTheBankLeaveTheLinkAlone)
{
    for (int preset : {-1, kPresetCount}) {
        controller.setPresetNo(preset);
        // The link stays on, its state after start-up, whichever out-of-bank number was given.
        EXPECT_EQ(controller.getLinkState(), 1);
    }
}

TEST_F(LinkTest, ContinuousPairsKeepTheirOffsetAndStayInRange)
{
    set(kIdLink, 0.0);
    set(kIdLGainL, 0.6);
    set(kIdLGainR, 0.5);
    set(kIdLink, 1.0);
    controller.edits.clear();

    set(kIdLGainL, 0.7);
    // The link closed with left 0.6 and right 0.5, an offset of -0.1, so left 0.7 carries right to
    // 0.6.
    EXPECT_NEAR(value(kIdLGainR), 0.6, 1e-12);
    set(kIdLGainR, 0.95);
    // Right 0.95 would put left at 1.05, so left is clamped to 1.0.
    EXPECT_EQ(value(kIdLGainL), 1.0);
    set(kIdLGainL, 0.5);
    // The clamp did not change the offset: left 0.5 still gives right 0.4.
    EXPECT_NEAR(value(kIdLGainR), 0.4, 1e-12);
    set(kIdLGainR, 0.05);
    EXPECT_NEAR(value(kIdLGainL), 0.15, 1e-12);
    set(kIdLGainL, 0.05);
    // Left 0.05 would put right at -0.05, so right is clamped to 0.
    EXPECT_EQ(value(kIdLGainR), 0.0);

    // Each of the five sets announces one edit, and it is the partner's, never that of the
    // identifier that was set.
    ASSERT_EQ(controller.edits.size(), 5u);
    EXPECT_EQ(controller.edits[0].first, static_cast<ParamID>(kIdLGainR));
    EXPECT_EQ(controller.edits[1], Edit(kIdLGainL, 1.0));
    EXPECT_EQ(controller.edits[4], Edit(kIdLGainR, 0.0));
}

TEST_F(LinkTest, SwitchPairsAreCopied)
{
    set(kIdProcL, 0.0);
    // Switches copy in both directions, left to right and right to left, with no offset.
    EXPECT_EQ(value(kIdProcR), 0.0);
    set(kIdHShlfR2, 1.0);
    EXPECT_EQ(value(kIdHShlfL2), 1.0);
    EXPECT_EQ(controller.edits, (std::vector<Edit>{{kIdProcR, 0.0}, {kIdHShlfL2, 1.0}}));
}

TEST_F(LinkTest, UnpairedIdentifiersAndAnOpenLinkMoveNoPartner)
{
    // None of these identifiers has a partner, so setting them announces nothing.
    for (int id : {kIdPower, kIdBpsCh1, kIdBpsCh2, kIdChannel, kIdMS, kIdTX14, kId2x, kIdLatency})
        set(id, 0.0);
    EXPECT_TRUE(controller.edits.empty());

    set(kIdLink, 0.0);
    set(kIdLGainL, 0.9);
    set(kIdProcL, 0.0);
    // With the link off the partners keep their values: right gain at 0.5, right processing at 1.
    EXPECT_EQ(value(kIdLGainR), 0.5);
    EXPECT_EQ(value(kIdProcR), 1.0);
    EXPECT_TRUE(controller.edits.empty());
}

TEST_F(LinkTest, TheLinkValueRoundsAtOneHalfAndEveryChangeTakesTheOffsetsAnew)
{
    // 0.49 reads as off and 0.5 as on, so the rounding point is exactly one half.
    const std::pair<double, int> states[] = {{0.49, 0}, {0.5, 1}, {0.0, 0}, {1.0, 1}};
    for (auto [linkValue, state] : states) {
        set(kIdLink, linkValue);
        EXPECT_EQ(controller.getLinkState(), state) << linkValue;
    }
    set(kIdLink, 0.0);
    set(kIdDriveL, 0.8);
    set(kIdLink, 0.0);
    set(kIdLink, 1.0);
    set(kIdDriveR, 0.4);
    // The offset is taken when the link turns on: left 0.8 leads right by 0.3 at that moment, so
    // right at 0.4 moves left to 0.7.
    EXPECT_NEAR(value(kIdDriveL), 0.7, 1e-12);
}

TEST_F(LinkTest, AResetOffsetMakesThePartnerFollowExactly)
{
    set(kIdLink, 0.0);
    set(kIdLGainL, 0.6);
    set(kIdLink, 1.0);
    // With this offset reset, right gain now follows left exactly instead of keeping its 0.6 gap.
    controller.resetRelativeParam(kIdLGainR);
    set(kIdLGainL, 0.3);
    EXPECT_EQ(value(kIdLGainR), 0.3);
    set(kIdMGainL, 0.6);
    // The mid gain pair was never set apart in this test, so it follows exactly as well.
    EXPECT_EQ(value(kIdMGainR), 0.6);
}

TEST_F(LinkTest, EditorsHearThePartnerBeforeTheIdentifierThatWasSet)
{
    FakeEditor editor(&controller);
    editor.open();
    set(kIdProcL, 0.0);
    // The partner's notice comes first, then the identifier that was set.
    EXPECT_EQ(editor.notices, (std::vector<FakeEditor::Notice>{{kIdProcR, 0.0}, {kIdProcL, 0.0}}));
    editor.close();
}

// The preset's values go out with "Link" at 0, so no partner follows them;
// "Link" comes back last and takes its offsets from them.
TEST_F(LinkTest, APresetSwitchAppliesItsValuesWithTheLinkHeldApart)
{
    // The test changes preset 5's record in place through getPrograms, then switches to it.
    presetrecord& record = controller.getPrograms()[5];
    record.value[kIdLink] = 1.0f;
    record.value[kIdLGainL] = 0.75f;
    record.value[kIdLGainR] = 0.25f;
    record.value[kIdProcL] = 0.0f;
    record.value[kIdProcR] = 1.0f;

    controller.setPresetNo(5);

    // kNumParams + 1 edits: every identifier in order with Link sent as 0, then Link once more
    // with the preset's own value.
    ASSERT_EQ(controller.edits.size(), static_cast<size_t>(kNumParams + 1));
    for (int id = 0; id < kNumParams; ++id)
        EXPECT_EQ(controller.edits[id], Edit(id, id == kIdLink ? 0.0 : record.value[id])) << id;
    EXPECT_EQ(controller.edits.back(), Edit(kIdLink, 1.0));
    // Sending Link as 0 does not change the record: it still holds 1.
    EXPECT_EQ(record.value[kIdLink], 1.0f);
    EXPECT_EQ(controller.getLinkState(), 1);
    // The processing switches keep the preset's differing values, so nothing was copied across
    // while the preset was applied.
    EXPECT_EQ(value(kIdProcL), 0.0);
    EXPECT_EQ(value(kIdProcR), 1.0);

    controller.edits.clear();
    set(kIdLGainL, 0.8);
    // The offset comes from the preset's values: right 0.25 minus left 0.75 gives -0.5, so left
    // 0.8 gives right 0.3, within float precision.
    EXPECT_NEAR(value(kIdLGainR), 0.3, 1e-6);

    record.value[kIdLink] = 0.0f;
    // With Link 0 in the record the link ends off after the switch, and the right gain keeps the
    // preset's value.
    controller.setPresetNo(5);
    EXPECT_EQ(controller.getLinkState(), 0);
    set(kIdLGainL, 0.1);
    EXPECT_EQ(value(kIdLGainR), record.value[kIdLGainR]);
}

#else

// Editors and the host hear exactly the values that were set: no partner,
// no link value and no other notice follows a value or a preset switch.
TEST(TemplateController3StereoTest, NoParameterEverMovesAnother)
{
    TemporaryConfigHome configHome;
    RecordingController controller;
    ASSERT_EQ(controller.initialize(nullptr), kResultOk);
    controller.edits.clear();
    FakeEditor editor(&controller);
    editor.open();
    std::vector<FakeEditor::Notice> expected;
    for (int id = 0; id < kNumParams; ++id) {
        // Each value is moved to its mirror, 1 minus the current one, so every identifier really
        // changes.
        const double flipped = 1.0 - controller.getParamNormalized(id);
        controller.setParamNormalized(id, flipped);
        expected.emplace_back(id, flipped);
    }
    // Values set through setParamNormalized are never announced back to the host.
    EXPECT_TRUE(controller.edits.empty());
    EXPECT_EQ(editor.notices, expected);

    editor.notices.clear();
    expected.clear();
    // A preset switch announces each of the preset's kNumParams values once, in identifier order,
    // and editors hear the same list.
    controller.setPresetNo(3);
    const presetrecord& vox = controller.getPrograms()[3];
    for (int id = 0; id < kNumParams; ++id)
        expected.emplace_back(id, vox.value[id]);
    EXPECT_EQ(controller.edits, expected);
    EXPECT_EQ(editor.notices, expected);
    editor.close();
    controller.terminate();
}
#endif

} // namespace
