/*
 * These tests drive a preset store through a fixture that supplies `store`, a temporary `folder`
 * and a shared `config` settings folder. They check that switching presets applies every value in
 * id order, that edits are clamped into the current preset, and how names, memories A and B,
 * default banks and default presets behave. `restart()` is called between steps, and the checks
 * after it read what the stored settings give the instance in use. The last group checks which
 * remembered folder and file names an instance writes when it closes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "StoreFixture.h"
#include "tests/support/FifoOrDevice.h"

using namespace Edition;

namespace {

// Builds the expected `performed` list as one pair per id from 0 to kNumParams-1, so comparing it
// checks both the applied values and their order.
std::vector<std::pair<ParamID, ParamValue>> editsOfPreset(const presetrecord& preset)
{
    std::vector<std::pair<ParamID, ParamValue>> edits;
    for (int id = 0; id < kNumParams; ++id)
        edits.emplace_back(static_cast<ParamID>(id), preset.value[id]);
    return edits;
}

std::string nameOf(TestStore& store)
{
    // One byte beyond kPresetNameBytes leaves room for a terminator when the name fills the whole
    // field.
    char text[kPresetNameBytes + 1];
    store.getPresetName(text);
    return text;
}

} // namespace

TEST_F(StoreTest, StartsOnTheFactoryDefaultAndAppliesIt)
{
    // A second instance on the same settings folder, created with new and released by `stop` at
    // the end.
    auto* fresh = new TestStore(folder / "config");
    fresh->initialize(nullptr);
    fresh->loadDefaults();
    // Loading defaults records exactly one switch, to preset 0.
    EXPECT_EQ(fresh->switches, std::vector<int32>{0});
    EXPECT_EQ(fresh->performed, editsOfPreset(fresh->preset(0)));
    EXPECT_EQ(fresh->getPresetNo(), 0);
    EXPECT_EQ(nameOf(*fresh), "Default");
    for (int position = 0; position < kNumParams; ++position) {
        ParameterInfo info;
        // Positions are mapped to ids first, so each value is looked up by id rather than by
        // position.
        fresh->getParameterInfo(position, info);
        EXPECT_EQ(fresh->getParamNormalized(info.id), static_cast<double>(fresh->preset(0).value[info.id]));
    }
    stop(fresh);
}

TEST_F(StoreTest, SwitchingAppliesEveryValueOfThePresetInOrder)
{
    // Editing preset 0 before the switch shows below that the edit stays in preset 0 while preset
    // 3 brings its own value.
    store->setParamNormalized(kIdOutputL, 0.25);
    store->setPresetNo(3);
    EXPECT_EQ(store->getPresetNo(), 3);
    EXPECT_EQ(nameOf(*store), "Vox");
    EXPECT_EQ(store->performed, editsOfPreset(store->preset(3)));
    // 0.468f is preset 3's stored value; it is read back as the double of that float.
    EXPECT_EQ(store->getParamNormalized(kIdOutputL), static_cast<double>(0.468f));
    EXPECT_EQ(store->preset(0).value[kIdOutputL], 0.25f);

    // Clears the recorded edits so the out-of-range switches can be seen to apply nothing.
    store->forgetCalls();
    // -1 and kPresetCount lie just outside the valid range 0 to kPresetCount-1.
    for (int outside : {-1, kPresetCount}) {
        store->setPresetNo(outside);
        EXPECT_EQ(store->getPresetNo(), 3);
        EXPECT_TRUE(store->performed.empty());
    }
}

TEST_F(StoreTest, ValuesAreMirroredIntoTheCurrentPreset)
{
    // Snapshot of the bank before any edit, compared record by record at the end.
    const std::vector<char> before = store->bankBytes();
    store->setPresetNo(2);
    struct Case {
        ParamID id;
        double set;
        float kept;
    } const cases[] = {
        {kIdOutputL, 0.3, 0.3f},
        {kIdLGainL, 1.5, 1.0f},   // held to the range, so the bank stays storable
        {kIdLGainL, -0.5, 0.0f},
        {kIdLGainL, NAN, 0.0f},   // refused
    };
    // Cases run in order. NaN is refused, so the value stays at the 0.0 left by the -0.5 case
    // before it.
    for (const Case& c : cases) {
        store->setParamNormalized(c.id, c.set);
        EXPECT_EQ(store->preset(2).value[c.id], c.kept) << c.set;
        EXPECT_EQ(static_cast<float>(store->getParamNormalized(c.id)), c.kept) << c.set;
    }
    // Notices and the latency are accepted and kept nowhere.
    for (ParamID notice : {static_cast<ParamID>(kIdLatency), static_cast<ParamID>(kIdPresetNamesChanged)})
        EXPECT_EQ(store->setParamNormalized(notice, 0.7), kResultOk);
    store->setPresetNo(0);
    const std::vector<char> after = store->bankBytes();
    // The first two records, presets 0 and 1, are byte-identical. The whole bank differs only
    // because preset 2 was changed.
    EXPECT_EQ(0, std::memcmp(before.data(), after.data(), 2 * kPresetRecordBytes));
    EXPECT_NE(0, std::memcmp(before.data(), after.data(), after.size()));
}

TEST_F(StoreTest, RenamingKeepsTheFirst23Characters)
{
    store->setPresetNo(5);
    // Thirty characters go in and 23 are kept: "A name of thirty charac".
    store->setPresetName("A name of thirty characters!!!");
    EXPECT_EQ(nameOf(*store), "A name of thirty charac");
    store->setPresetName("Short");
    EXPECT_EQ(nameOf(*store), "Short");
    // The shorter name zeroes the rest of the field, so no tail of the longer name remains.
    for (size_t i = 5; i < kPresetNameBytes; ++i)
        EXPECT_EQ(store->preset(5).name[i], 0);
    // A null name is ignored and the old name stays.
    store->setPresetName(nullptr);
    EXPECT_EQ(nameOf(*store), "Short");

    char text[kPresetNameBytes + 1] = "untouched";
    // An out-of-range index leaves the caller's buffer as it was.
    store->getPresetName(text, kPresetCount);
    EXPECT_STREQ(text, "untouched");
    store->getPresetName(text, 1);
    EXPECT_STREQ(text, "Fat Kick");
}

TEST_F(StoreTest, InitializingAPresetCopiesTheFactoryDefault)
{
    store->setPresetNo(0);
    store->setParamNormalized(kIdOutputL, 0.1);
    store->setPresetName("Changed");
    // Preset 0 is edited first, so a byte match with factory[0] shows the copy comes from the
    // factory default and not from the current preset 0.
    store->initializePreset(7);
    presetrecord factory[kPresetCount];
    writeFactoryPresets(factory);
    EXPECT_EQ(0, std::memcmp(&store->preset(7), &factory[0], sizeof factory[0]));
}

TEST_F(StoreTest, MemoriesStoreAndRecallTheCurrentPreset)
{
    // Memory A is empty at the start, so recalling it fails.
    EXPECT_FALSE(store->recallA());
    store->setPresetNo(3);
    ASSERT_TRUE(store->storeA());
    store->setPresetNo(5);
    store->setParamNormalized(kIdOutputL, 0.75);
    ASSERT_TRUE(store->storeB());
    const presetrecord vox = store->preset(3);
    const presetrecord changed = store->preset(5);

    store->setPresetNo(0);
    store->forgetCalls();
    // Recall writes the stored copy into the current preset 0 and applies it with a single switch
    // to 0.
    ASSERT_TRUE(store->recallA());
    EXPECT_EQ(0, std::memcmp(&store->preset(0), &vox, sizeof vox));
    EXPECT_EQ(store->switches, std::vector<int32>{0});
    EXPECT_EQ(store->getParamNormalized(kIdOutputL), static_cast<double>(0.468f));

    // Restarting before recalling B shows that memory B is still there for the next instance.
    restart();
    store->setPresetNo(1);
    ASSERT_TRUE(store->recallB());
    EXPECT_EQ(0, std::memcmp(&store->preset(1), &changed, sizeof changed));
    // 0.75 is exact as a float, so no cast is needed in the comparison.
    EXPECT_EQ(store->getParamNormalized(kIdOutputL), 0.75);
}

TEST_F(StoreTest, ADefaultBankIsSeenByTheNextInstanceUntilItIsRemoved)
{
    presetrecord factory[kPresetCount];
    writeFactoryPresets(factory);
    store->setPresetNo(7);
    store->setPresetName("Mine");
    store->setParamNormalized(kIdOutputL, 0.125);
    ASSERT_TRUE(store->saveDefaultBank());
    const std::vector<char> saved = store->bankBytes();

    restart();
    // The next instance loads the saved bank but still starts on preset 0, not on 7.
    EXPECT_EQ(store->bankBytes(), saved);
    EXPECT_EQ(store->getPresetNo(), 0);

    ASSERT_TRUE(store->resetDefaultBank());
    restart();
    // After the reset, the next instance starts from the factory presets again.
    EXPECT_EQ(0, std::memcmp(store->getPrograms(), factory, sizeof factory));
}

TEST_F(StoreTest, ADefaultPresetIsAppliedAsPreset0OfTheNextInstance)
{
    store->setPresetNo(0);
    store->setParamNormalized(kIdOutputL, 0.3);
    store->setPresetName("Start");
    ASSERT_TRUE(store->saveDefaultPreset());

    restart();
    EXPECT_EQ(nameOf(*store), "Start");
    EXPECT_EQ(store->preset(0).value[kIdOutputL], 0.3f);
    EXPECT_EQ(store->getParamNormalized(kIdOutputL), static_cast<double>(0.3f));
    // Preset 1 keeps its factory 0.29; only preset 0 takes the saved default.
    EXPECT_EQ(store->preset(1).value[kIdOutputL], 0.29f);

    ASSERT_TRUE(store->resetDefaultPreset());
    restart();
    EXPECT_EQ(nameOf(*store), "Default");
    EXPECT_EQ(store->getParamNormalized(kIdOutputL), 0.5);
}

TEST_F(StoreTest, FolderAndFileNamesAreKeptForTheNextInstance)
{
    ASSERT_TRUE(store->saveBank((folder / "mine.vkb").c_str()));
    ASSERT_TRUE(store->savePreset((folder / "one.vek").c_str()));
    restart();
    // The folder is remembered with a trailing slash.
    EXPECT_EQ(std::string(store->getSzDir()), folder.path + "/");
    EXPECT_STREQ(store->getSzBankFile(), "mine.vkb");
    EXPECT_STREQ(store->getSzPresetFile(), "one.vek");

    // A stored name too long for its buffer reads as empty; the others stay.
    FilePreferences(folder / "config", kPreferencesApplicationId).store("CurrBank", std::vector<char>(300, 'x'));
    FilePreferences(folder / "config", kPreferencesApplicationId).remove("CurrPreset");
    store->recallPathsAndFilenames();
    EXPECT_STREQ(store->getSzBankFile(), "");
    EXPECT_STREQ(store->getSzPresetFile(), "one.vek");
    EXPECT_EQ(std::string(store->getSzDir()), folder.path + "/");
}

// Two instances on the same settings, as on two tracks: the first starts,
// the other saves a bank and a preset into a folder of its own and closes,
// then the first closes after what each case says. It writes over only the
// names it set itself since it started; the others stay the newer ones.
TEST_F(StoreTest, ClosingStoresOnlyTheNamesThisInstanceSetSinceItStarted)
{
    const std::string first = folder / "first/";
    const std::string other = folder / "other/";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(other);
    ASSERT_TRUE(store->saveBank((first + "a.vkb").c_str()));
    ASSERT_TRUE(store->savePreset((first + "a.vek").c_str()));
    using Names = std::array<std::string, 3>;
    // Names are expected in the order folder, bank file, preset file.
    const struct {
        const char* what;
        std::string file;
        bool (*use)(TestStore&, const std::string&);
        Names stored;
    } cases[] = {
        {"used no file", "", nullptr, {other, "b.vkb", "p.vek"}},
        {"loaded a bank", first + "a.vkb",
         [](TestStore& s, const std::string& f) { return s.loadBank(f.c_str(), false); },
         {first, "a.vkb", "p.vek"}},
        {"saved a preset", first + "c.vek", [](TestStore& s, const std::string& f) { return s.savePreset(f.c_str()); },
         {first, "b.vkb", "c.vek"}},
        {"failed to save", folder / "missing/c.vek",
         [](TestStore& s, const std::string& f) { return s.savePreset(f.c_str()); },
         {other, "b.vkb", "p.vek"}},
        {"was refused a preset file as a bank", first + "a.vek",
         [](TestStore& s, const std::string& f) { return s.loadBank(f.c_str(), false); },
         {other, "b.vkb", "p.vek"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh instance, so only names set in this round count.
        restart();
        TestStore* otherInstance = start();
        ASSERT_TRUE(otherInstance->saveBank((other + "b.vkb").c_str()));
        ASSERT_TRUE(otherInstance->savePreset((other + "p.vek").c_str()));
        stop(otherInstance);
        // "loaded a bank" sets only the folder and bank names, so p.vek from the other instance
        // survives. A failed save or a refused file sets nothing.
        if (c.use)
            c.use(*store, c.file);
        // Closing writes the names, and the next instance reads them back.
        restart();
        EXPECT_EQ((Names{store->getSzDir(), store->getSzBankFile(), store->getSzPresetFile()}), c.stored);
    }
}

// A link from an entry to a FIFO or a device is a way to make the plug-in
// forget. An instance that closes leaves such an entry as it is, quietly,
// and still stores the others; through a link to a regular file it writes.
// Each entry meets each kind of target in turn.
TEST_F(StoreTest, ClosingStoresNoRememberedNameOverAFifoOrADevice)
{
    const std::string settings = folder / "config/" + kPreferencesApplicationId;
    std::filesystem::create_directories(settings);
    std::filesystem::create_directory(folder / "targets");
    const FifoOrDevice fifo(folder / "targets/fifo", FifoOrDevice::Kind::Fifo);
    const FifoOrDevice device(folder / "targets/device", FifoOrDevice::Kind::Device);
    // The whole test is skipped where the platform cannot make a FIFO or a device node.
    for (const FifoOrDevice* special : {&fifo, &device})
        if (!special->isMade())
            GTEST_SKIP() << special->whyNot();
    const std::string plain = folder / "targets/plain";
    const std::string targets[] = {fifo.path, device.path, plain};
    const struct {
        const char* key;
        std::string stored;
    } entries[] = {{"CurrDir", folder.path + "/"}, {"CurrBank", "mine.vkb"}, {"CurrPreset", "one.vek"}};
    for (size_t turn = 0; turn < std::size(targets); ++turn) {
        SCOPED_TRACE(turn);
        for (size_t e = 0; e < std::size(entries); ++e) {
            std::filesystem::remove(settings + "/" + entries[e].key);
            // Each turn rotates the links: entry e points at targets[(e + turn) % 3], so every
            // entry meets each kind of target once.
            std::filesystem::create_symlink(targets[(e + turn) % std::size(targets)], settings + "/" + entries[e].key);
        }
        ASSERT_TRUE(store->saveBank((folder / "mine.vkb").c_str()));
        ASSERT_TRUE(store->savePreset((folder / "one.vek").c_str()));
        restart();
        EXPECT_TRUE(fifo.isUntouched());
        EXPECT_TRUE(device.isUntouched());
        // Plain is targets[2], so the entry with (e + turn) % 3 == 2 links to it: e is 2
        // (CurrPreset) at turn 0, 1 (CurrBank) at turn 1 and 0 (CurrDir) at turn 2.
        const auto& linkedToPlain = entries[(2 * std::size(targets) - 1 - turn) % std::size(targets)];
        // Plain holds exactly the stored name, written through the link.
        EXPECT_EQ(readWholeFile(plain), std::vector<char>(linkedToPlain.stored.begin(), linkedToPlain.stored.end()))
            << linkedToPlain.key;
        // Each entry is still a link afterwards, not replaced by a regular file.
        for (const auto& entry : entries)
            EXPECT_TRUE(std::filesystem::is_symlink(settings + "/" + entry.key)) << entry.key;
        // No stray or temporary files are left beside the entries or the targets.
        EXPECT_EQ(namesIn(settings), (std::set<std::string>{"CurrDir", "CurrBank", "CurrPreset"}));
        EXPECT_EQ(namesIn(folder / "targets"), (std::set<std::string>{"fifo", "device", "plain"}));
    }
}

TEST_F(StoreTest, AStoredNameIsRecalledUpTo255Characters)
{
    FilePreferences preferences(folder / "config", kPreferencesApplicationId);
    for (const size_t length : {size_t{255}, size_t{256}}) {
        const std::string name(length, 'x');
        preferences.store("CurrBank", std::vector<char>(name.begin(), name.end()));
        // A different name is set first, so an empty result at 256 characters shows the recall
        // replaced it.
        std::strcpy(store->getSzBankFile(), "before.vkb");
        store->recallPathsAndFilenames();
        // 255 characters are accepted and 256 read as empty.
        EXPECT_EQ(std::string(store->getSzBankFile()), length <= 255 ? name : "") << length;
    }
}
