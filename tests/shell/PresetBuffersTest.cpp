/*
 * Tests how the store turns its preset bank into byte buffers and back: the bank buffer, the
 * one-preset buffer, the host chunk (an 8-byte prefix before a bank buffer), the state stream,
 * bank and preset files and stored preferences. A buffer is a 41-byte header followed by records,
 * each a 12-byte head (type, payload length, preset index) and a payload; byteReversed walks this
 * layout. The BufferTest fixture edits the StoreTest store away from the factory bank and starts a
 * second factory store, target, into which buffers are loaded, so a refused input can be checked
 * to leave target exactly as started. Most tests compare bytes, offsets and the remembered folder
 * and file names after each load or save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <random>
#include <string>

#include "StoreFixture.h"
#include "platform/vst3/MemoryStream.h"
#include "tests/support/FifoOrDevice.h"
#include "tests/support/UnprivilegedUser.h"

using namespace Edition;

namespace {

using Bytes = std::vector<unsigned char>;

// Copies count bytes from offset into an unsigned vector so they compare directly with the hex
// tables below; the caller keeps offset + count inside the buffer, as nothing here checks it.
Bytes bytesAt(const std::vector<char>& buffer, size_t offset, size_t count)
{
    return Bytes(buffer.begin() + static_cast<long>(offset), buffer.begin() + static_cast<long>(offset + count));
}

// Reads a 32-bit field in this machine's byte order; memcpy lets the offset be unaligned, as
// fields sit at offsets such as 41 + 4.
int32_t int32At(const std::vector<char>& bytes, size_t offset)
{
    int32_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Picks, by kIsStereo, the four-character tag that these tests expect every load to refuse as
// belonging to the other edition.
int32_t otherEditionTag()
{
    return kIsStereo ? fourCharCode("Vk84") : fourCharCode("Vk8s");
}

// The same buffer as a machine of the other byte order writes it: every
// 32-bit field reversed, the name bytes as they are.
std::vector<char> byteReversed(std::vector<char> buffer)
{
    // Reverses the four bytes at offset in place; buffer is the by-value copy, so the caller's
    // buffer stays as it was.
    const auto reverseAt = [&buffer](size_t offset) {
        std::reverse(buffer.begin() + static_cast<long>(offset), buffer.begin() + static_cast<long>(offset + 4));
    };
    // The tag at offset 0 is one 32-bit field; the single byte at offset 4 has no order to reverse
    // and is skipped.
    reverseAt(0);
    // Nine header fields at 5, 9, 13, …, 37, ending at kBufferHeaderBytes (41); among them the
    // parameter count at 9, the record count at 13, the current preset at 17 and the payload
    // length at 21.
    for (size_t offset = 5; offset < kBufferHeaderBytes; offset += 4)
        reverseAt(offset);
    // The input must be in native order, because each record's type and payload length are read
    // before its bytes are turned.
    for (size_t offset = kBufferHeaderBytes; offset < buffer.size();) {
        const int32_t type = int32At(buffer, offset);
        const int32_t payload = int32At(buffer, offset + 4);
        // A parameter record (type 1) is eight 32-bit fields, all reversed; any other record, such
        // as a 168-byte name record, has only its type, payload length and preset index reversed
        // and its name bytes kept.
        for (size_t field = 0; field < (type == 1 ? 8u : 3u); ++field)
            reverseAt(offset + 4 * field);
        // Steps 12 head bytes plus the payload: 12 + 20 = 32 for a parameter record, 12 + 156 =
        // 168 for a name record.
        offset += 12 + static_cast<size_t>(payload);
    }
    return buffer;
}

// A bank that differs from the factory bank in values, names and current preset.
struct BufferTest : StoreTest {
    // Edits preset 4's gain and name and preset 6's output, leaving preset 6 current, then clears
    // the recorded calls so each test sees only its own switches and notices. edited keeps that
    // bank; target is a second store started afterwards and factory its bank as started.
    BufferTest()
    {
        store->setPresetNo(4);
        store->setParamNormalized(kIdLGainL, 0.8125);
        store->setPresetName("Edited four");
        store->setPresetNo(6);
        store->setParamNormalized(kIdOutputL, 0.0625);
        store->forgetCalls();
        edited = store->bankBytes();
        // target is started after the edits; factory, read from it next, is the baseline that
        // expectTargetUnchanged compares with.
        target = start();
        factory = target->bankBytes();
    }
    // target comes from start() rather than the base fixture, so it is stopped here; tests that
    // restart it reassign the pointer, so the latest one is stopped.
    ~BufferTest() override { stop(target); }

    // Checks target against its just-started state: factory bytes, preset 0 current and no
    // recorded switch, notice or performed call; what labels each failure.
    void expectTargetUnchanged(const std::string& what)
    {
        EXPECT_EQ(target->bankBytes(), factory) << what;
        EXPECT_EQ(target->getPresetNo(), 0) << what;
        EXPECT_TRUE(target->switches.empty()) << what;
        EXPECT_TRUE(target->notices.empty()) << what;
        EXPECT_TRUE(target->performed.empty()) << what;
    }

    // The edited bank as bankBytes gives it, taken before any test changes store.
    std::vector<char> edited;
    // target's bank bytes right after start, never changed by the fixture.
    std::vector<char> factory;
    // Set by start() in the constructor and passed to stop(); tests that restart target assign the
    // new pointer here.
    TestStore* target = nullptr;
};

} // namespace

// Checks the bank buffer's size and exact bytes: header, preset 0's name record at 41, then its
// first two parameter records at 209 and 241. The size is 24 presets after the header: 41 + 24 ×
// 808 = 41 + 19392 (stereo) or 41 + 24 × 2024 = 48617 (full).
TEST_F(BufferTest, BankBufferHeaderAndFirstRecordsByteForByte)
{
    store->setPresetNo(3);
    const std::vector<char> buffer = store->BankToBuffer();
    ASSERT_EQ(buffer.size(), static_cast<size_t>(kIsStereo ? 41 + 19392 : 48617));
#if defined(VEK_EDITION_FULL)
    const Bytes header = {0x34, 0x38, 0x6B, 0x56, 0x38, 0x00, 0x00, 0x05, 0x01, 0x3A, 0x00, 0x00, 0x00, 0x88,
                          0x05, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0xC0, 0xBD, 0x00, 0x00, 0x0D, 0x00, 0x00,
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    const Bytes secondValue = {0x00, 0x00, 0x00, 0x00}; // "BpsCh1" off
#else
    const Bytes header = {0x73, 0x38, 0x6B, 0x56, 0x38, 0x00, 0x00, 0x05, 0x01, 0x14, 0x00, 0x00, 0x00, 0xF8,
                          0x01, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0xC0, 0x4B, 0x00, 0x00, 0x0D, 0x00, 0x00,
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    const Bytes secondValue = {0x00, 0x00, 0x80, 0x3F}; // the placeholder on
#endif
    EXPECT_EQ(bytesAt(buffer, 0, 41), header);

    // A name record is 168 bytes: its head with the payload length at 4 and preset index 0 at 8,
    // then the name, zero-padded, from 12.
    Bytes nameRecord(168, 0);
    nameRecord[4] = 0x9C;
    std::memcpy(nameRecord.data() + 12, "Default", 7);
    EXPECT_EQ(bytesAt(buffer, 41, 168), nameRecord);

    const Bytes powerRecord = {0x01, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00};
    // The first parameter record starts at 41 + 168 = 209: type 1 and payload 20 at 0 and 4,
    // preset 0 at 8, parameter id 0 at 12 and the value float at 24.
    EXPECT_EQ(bytesAt(buffer, 209, 32), powerRecord);
    Bytes secondRecord = powerRecord;
    // The second record, 32 bytes later at 241, differs only in parameter id 1 at 12 and the
    // edition's value at 24.
    secondRecord[12] = 0x01;
    std::copy(secondValue.begin(), secondValue.end(), secondRecord.begin() + 24);
    EXPECT_EQ(bytesAt(buffer, 241, 32), secondRecord);

    // The last preset's name record carries its index.
    const size_t lastName = kIsStereo ? 41 + 23 * 808 : 41 + 23 * 2024;
    // Each preset takes 808 or 2024 bytes, so preset 23's name record starts at 41 + 23 × 808 =
    // 18625 (stereo) or 41 + 23 × 2024 = 46593 (full), with 23 at its offset 8.
    EXPECT_EQ(bytesAt(buffer, lastName, 12), (Bytes{0, 0, 0, 0, 0x9C, 0, 0, 0, 23, 0, 0, 0}));
}

// A preset buffer is a 41-byte header and one preset: 41 + 808 = 849 or 41 + 2024 = 2065. Its
// header counts the preset's records (1 name and 20, or 1 and 58, parameter records) and holds 0
// as current preset, and its name record carries index 0 though preset 4 was current.
TEST_F(BufferTest, PresetBufferAndChunkHeaders)
{
    store->setPresetNo(4);
    const std::vector<char> preset = store->PresetToBuffer();
    ASSERT_EQ(preset.size(), static_cast<size_t>(kIsStereo ? 849 : 2065));
    EXPECT_EQ(preset[4], '"');
    EXPECT_EQ(int32At(preset, 9), kNumParams);
    EXPECT_EQ(int32At(preset, 13), kIsStereo ? 21 : 59);
    EXPECT_EQ(int32At(preset, 17), 0);
    EXPECT_EQ(int32At(preset, 21), kIsStereo ? 808 : 2024);
    EXPECT_EQ(int32At(preset, 41 + 8), 0);
    EXPECT_STREQ(preset.data() + 41 + 12, "Edited four");

    // The chunk is an 8-byte prefix, whose last four bytes equal the bank header's first four,
    // then the bank buffer unchanged: 8 + 19433 = 19441 or 8 + 48617 = 48625.
    const std::vector<char> chunk = chunkOf(*store);
    ASSERT_EQ(chunk.size(), static_cast<size_t>(kIsStereo ? 19441 : 48625));
    EXPECT_EQ(bytesAt(chunk, 0, 8), kIsStereo ? (Bytes{0, 0, 0, 2, 0x73, 0x38, 0x6B, 0x56})
                                              : (Bytes{0, 0, 0, 2, 0x34, 0x38, 0x6B, 0x56}));
    const std::vector<char> bank = store->BankToBuffer();
    EXPECT_TRUE(std::equal(bank.begin(), bank.end(), chunk.begin() + 8));
}

// Stereo: 41 + 4 × 808 + 168 + 14 × 32 + 24 = 3913 in the bank, 8 more (3921) in the chunk and 41
// + 168 + 448 + 24 = 681 in the preset buffer. Full uses record 28 of 2024-byte presets: 41 + 8096
// + 168 + 896 + 24 = 9225. 0.8125 is exact in a float, so equality holds.
TEST_F(BufferTest, AChosenValueSitsAtItsOffsetInEveryBuffer)
{
    // Preset 4's "LGainL" (full) or "LGain" (stereo), set to 0.8125 above.
    store->setPresetNo(4);
    EXPECT_EQ(floatAt(store->BankToBuffer(), kIsStereo ? 3913 : 9225), 0.8125f);
    EXPECT_EQ(floatAt(chunkOf(*store), kIsStereo ? 3921 : 9233), 0.8125f);
    EXPECT_EQ(floatAt(store->PresetToBuffer(), kIsStereo ? 681 : 1129), 0.8125f);
}

// Loading a whole chunk returns 0, makes target the edited bank, switches once to the chunk's
// current preset 6 and sends one names-changed notice.
TEST_F(BufferTest, ChunkRoundTripIntoAFreshStore)
{
    ASSERT_EQ(target->setVEKChunk(chunkOf(*store).data(), kChunkBytes, false), 0);
    EXPECT_EQ(target->bankBytes(), edited);
    EXPECT_EQ(target->getPresetNo(), 6);
    EXPECT_EQ(target->switches, std::vector<int32>{6});
    EXPECT_EQ(target->notices, std::vector<ParamID>{kIdPresetNamesChanged});
    EXPECT_EQ(target->getParamNormalized(kIdOutputL), 0.0625);
}

// getState writes exactly kChunkBytes and setState takes them back. A stream one byte short, or no
// stream, gives kResultFalse and leaves a fresh target untouched.
TEST_F(BufferTest, StateRoundTripThroughAStream)
{
    // Created with new and given up with release(), as VST3 streams are reference-counted.
    auto* stream = new MemoryStream;
    ASSERT_EQ(store->getState(stream), kResultOk);
    EXPECT_EQ(stream->getData().size(), static_cast<size_t>(kChunkBytes));
    ASSERT_EQ(target->setState(stream), kResultOk);
    EXPECT_EQ(target->bankBytes(), edited);
    stream->release();

    auto* shortStream = new MemoryStream(chunkOf(*store).data(), kChunkBytes - 1);
    target->forgetCalls();
    // The good load changed target, so a new one is started before the short stream is tried.
    stop(target);
    target = start();
    EXPECT_EQ(target->setState(shortStream), kResultFalse);
    expectTargetUnchanged("short stream");
    EXPECT_EQ(target->setState(nullptr), kResultFalse);
    shortStream->release();
}

// Each case corrupts one field of a good chunk; every one must return -1 and leave target as
// started, so a bad field even in preset 4 must leave presets 0 to 3 unapplied. Offsets add 8 for
// the chunk prefix, so 8 + 13 is the header's record count.
TEST_F(BufferTest, BadChunksChangeNothing)
{
    const std::vector<char> good = chunkOf(*store);
    // The value float of preset 4's LGainL record, 24 bytes into it.
    const size_t chosenValue = 8 + parameterRecordOffset(4, kIdLGainL) + 24;
    // The head of preset 0's first parameter record; 4 bytes on is its payload length.
    const size_t firstParameter = 8 + parameterRecordOffset(0, 0);
    struct Case {
        const char* what;
        std::function<void(std::vector<char>&)> corrupt;
    } const cases[] = {
        {"value above 1", [&](auto& c) { putFloat(c, chosenValue, 1.5f); }},
        {"value below 0", [&](auto& c) { putFloat(c, chosenValue, -0.0001f); }},
        {"NaN", [&](auto& c) { putFloat(c, chosenValue, NAN); }},
        {"negative payload", [&](auto& c) { putInt32(c, 8 + presetRecordsOffset(10) + 4, -1); }},
        {"huge payload", [&](auto& c) { putInt32(c, firstParameter + 4, 0x7FFFFFFF); }},
        {"name payload too short", [&](auto& c) { putInt32(c, 8 + presetRecordsOffset(0) + 4, 20); }},
        {"parameter payload too short", [&](auto& c) { putInt32(c, firstParameter + 4, 8); }},
        {"one record more than there are", [&](auto& c) { putInt32(c, 8 + 13, kBankRecordCount + 1); }},
        {"negative record count", [&](auto& c) { putInt32(c, 8 + 13, -1); }},
        {"other edition's tag", [&](auto& c) { putInt32(c, 4, otherEditionTag()); }},
        {"own tag byte-reversed", [&](auto& c) { std::reverse(c.begin() + 4, c.begin() + 8); }},
        {"shorter than a header", [&](auto& c) { c.resize(48); }},
    };
    // A name payload of 20 is below the 156 a name record holds and a parameter payload of 8 below
    // 20; 0x7FFFFFFF would step far past the chunk's end; the 48-byte cut is one byte short of 8 +
    // 41.
    for (const Case& c : cases) {
        std::vector<char> chunk = good;
        c.corrupt(chunk);
        EXPECT_EQ(target->setVEKChunk(chunk.data(), static_cast<int32>(chunk.size()), false), -1) << c.what;
        expectTargetUnchanged(c.what);
    }
    // A null chunk with a full length is refused the same way.
    EXPECT_EQ(target->setVEKChunk(nullptr, kChunkBytes, false), -1);
}

// Collects where each record starts, from the first after the header, by stepping 12 plus each
// payload; there are exactly kBankRecordCount. A chunk cut at any of them still claims every
// record in its header and must be refused, the first cut leaving only the header.
TEST_F(BufferTest, AChunkCutAtAnyRecordBoundaryChangesNothing)
{
    const std::vector<char> good = chunkOf(*store);
    std::vector<size_t> boundaries;
    for (size_t offset = 8 + kBufferHeaderBytes; offset < good.size(); offset += 12 + int32At(good, offset + 4))
        boundaries.push_back(offset);
    ASSERT_EQ(boundaries.size(), static_cast<size_t>(kBankRecordCount));
    for (const size_t boundary : boundaries) {
        ASSERT_EQ(target->setVEKChunk(good.data(), static_cast<int32>(boundary), false), -1) << boundary;
        // Checked after each cut, so a cut that applied some records is caught at its own
        // boundary.
        ASSERT_EQ(target->bankBytes(), factory) << boundary;
    }
    expectTargetUnchanged("every boundary");
}

// Appends one 32-byte record after the whole bank and raises the count by one. A record for preset
// 24 or -1, an unknown or negative parameter id, or an unknown type is passed over: the chunk is
// still accepted with 0 and the bank is exactly the edited one.
TEST_F(BufferTest, RecordsForNoPresetOrNoParameterAreSkipped)
{
    const std::vector<char> good = chunkOf(*store);
    struct Case {
        const char* what;
        int32_t type;
        int32_t preset;
        int32_t id;
        float value;
    } const cases[] = {
        {"preset 24", 1, kPresetCount, kIdOutputL, 0.123f},
        {"preset -1", 1, -1, kIdOutputL, 0.123f},
        {"unknown identifier", 1, 2, kNumParams, 0.123f},
        {"negative identifier", 1, 2, -1, 0.123f},
        {"unknown type", 2, 2, kIdOutputL, 7.0f},
    };
    for (const Case& c : cases) {
        // One record more after the whole bank.
        std::vector<char> chunk = good;
        putInt32(chunk, 8 + 13, kBankRecordCount + 1);
        chunk.resize(chunk.size() + 32, 0);
        const size_t extra = good.size();
        putInt32(chunk, extra, c.type);
        // Payload 20 keeps the extra record 32 bytes long, so the walk ends exactly at the chunk's
        // end even for the unknown type.
        putInt32(chunk, extra + 4, 20);
        putInt32(chunk, extra + 8, c.preset);
        putInt32(chunk, extra + 12, c.id);
        putFloat(chunk, extra + 24, c.value);
        EXPECT_EQ(target->setVEKChunk(chunk.data(), static_cast<int32>(chunk.size()), false), 0) << c.what;
        // target keeps the loaded bank across iterations, but each load sets the edited bank
        // again, so equality shows the extra record changed nothing.
        EXPECT_EQ(target->bankBytes(), edited) << c.what;
    }
}

// Loads into store a chunk holding only the header and preset 0's name record moved to preset 3.
// Preset 3 becomes factory preset 0's values under the new name, every other preset keeps its
// edited bytes, and with the out-of-range current preset 24 store ends at preset 0.
TEST_F(BufferTest, ABufferNamingOnePresetResetsOnlyThatOne)
{
    // A header and one name record, for preset 3, with current preset 24.
    std::vector<char> chunk = chunkOf(*store);
    // 8 prefix bytes, the 41-byte header and one 168-byte name record.
    chunk.resize(8 + kBufferHeaderBytes + kNameRecordBytes);
    putInt32(chunk, 8 + 13, 1);
    // kPresetCount is one past the last preset index.
    putInt32(chunk, 8 + 17, kPresetCount);
    putInt32(chunk, 8 + kBufferHeaderBytes + 8, 3);
    std::strcpy(chunk.data() + 8 + kBufferHeaderBytes + 12, "Only three");
    ASSERT_EQ(store->setVEKChunk(chunk.data(), static_cast<int32>(chunk.size()), false), 0);

    presetrecord factory[kPresetCount];
    writeFactoryPresets(factory);
    // The expected preset is factory preset 0, not factory preset 3, with only its name replaced.
    presetrecord expected = factory[0];
    setRecordName(expected, "Only three");
    EXPECT_EQ(0, std::memcmp(&store->preset(3), &expected, sizeof expected));
    const std::vector<char> bank = store->bankBytes();
    for (int preset = 0; preset < kPresetCount; ++preset) {
        // bankBytes holds the presets back to back with no header, so preset p starts at p ×
        // kPresetRecordBytes.
        const size_t at = static_cast<size_t>(preset) * kPresetRecordBytes;
        if (preset != 3) {
            EXPECT_EQ(0, std::memcmp(bank.data() + at, edited.data() + at, kPresetRecordBytes)) << preset;
        }
    }
    EXPECT_EQ(store->getPresetNo(), 0);
    EXPECT_EQ(store->notices, std::vector<ParamID>{kIdPresetNamesChanged});

    // No records at all still switches to the named preset and renames.
    putInt32(chunk, 8 + 13, 0);
    putInt32(chunk, 8 + 17, 2);
    store->forgetCalls();
    ASSERT_EQ(store->setVEKChunk(chunk.data(), static_cast<int32>(chunk.size()), false), 0);
    EXPECT_EQ(store->switches, std::vector<int32>{2});
    EXPECT_EQ(store->notices, std::vector<ParamID>{kIdPresetNamesChanged});
}

TEST_F(BufferTest, BankAndPresetFilesRoundTrip)
{
    const std::string bankPath = folder / "edited.vkb";
    ASSERT_TRUE(store->saveBank(bankPath.c_str()));
    EXPECT_EQ(readWholeFile(bankPath), store->BankToBuffer());
    ASSERT_TRUE(target->loadBank(bankPath.c_str(), false));
    EXPECT_EQ(target->bankBytes(), edited);
    // The file names preset 6, but a loaded bank starts at preset 0.
    EXPECT_EQ(target->switches, (std::vector<int32>{6, 0}));
    EXPECT_EQ(target->getPresetNo(), 0);
    EXPECT_EQ(std::string(target->getSzDir()), folder.path + "/");
    EXPECT_STREQ(target->getSzBankFile(), "edited.vkb");

    store->setPresetNo(4);
    const std::string presetPath = folder / "four.vek";
    ASSERT_TRUE(store->savePreset(presetPath.c_str()));
    EXPECT_EQ(readWholeFile(presetPath).size(), static_cast<size_t>(kPresetBufferBytes));
    // The preset file holds preset 4 but loads into whichever preset is current, here 9.
    target->setPresetNo(9);
    ASSERT_TRUE(target->loadPreset(presetPath.c_str(), false));
    EXPECT_EQ(0, std::memcmp(&target->preset(9), &store->preset(4), sizeof(presetrecord)));
    // The loaded values reach the current preset's parameters, as getParamNormalized shows.
    EXPECT_EQ(target->getParamNormalized(kIdLGainL), 0.8125);
    EXPECT_STREQ(target->getSzPresetFile(), "four.vek");
}

// With false as the second argument, a file written in the other byte order loads like a native
// one: the bank matches edited, and the preset lands in a fresh target's current preset 0.
TEST_F(BufferTest, AFileOfTheOtherByteOrderLoadsLikeANativeOne)
{
    const std::string reversedPath = folder / "reversed.vkb";
    writeWholeFile(reversedPath, byteReversed(store->BankToBuffer()));
    ASSERT_TRUE(target->loadBank(reversedPath.c_str(), false));
    EXPECT_EQ(target->bankBytes(), edited);

    // Restarted so the preset load starts from the factory bank with preset 0 current.
    stop(target);
    target = start();
    store->setPresetNo(4);
    writeWholeFile(folder / "reversed.vek", byteReversed(store->PresetToBuffer()));
    ASSERT_TRUE(target->loadPreset((folder / "reversed.vek").c_str(), false));
    EXPECT_EQ(0, std::memcmp(&target->preset(0), &store->preset(4), sizeof(presetrecord)));
}

TEST_F(BufferTest, TheReversedRequestReadsTheFieldsTheOtherWay)
{
    // Asked for the other byte order, each file is read with its fields as
    // they are not: the lengths make no sense and nothing is loaded.
    const std::string nativePath = folder / "native.vkb";
    const std::string reversedPath = folder / "reversed.vkb";
    // The native file comes from saveBank and the reversed one from byteReversed; under true both
    // are refused and target stays as started.
    ASSERT_TRUE(store->saveBank(nativePath.c_str()));
    writeWholeFile(reversedPath, byteReversed(store->BankToBuffer()));
    EXPECT_FALSE(target->loadBank(nativePath.c_str(), true));
    EXPECT_FALSE(target->loadBank(reversedPath.c_str(), true));
    expectTargetUnchanged("reversed request");
}

// Whatever keeps a file from being loaded, the store says why and nothing
// changes: no preset, no value, no switch, not even the folder and file names
// it offers next. The unreadable file is read as a user without root rights.
TEST_F(BufferTest, ARefusedFileSaysWhyAndChangesNothing)
{
    using Kind = FileFailure::Kind;
    // The kept saves give target a remembered folder and names that each refusal must leave as
    // they are; forgetCalls clears what the saves recorded.
    ASSERT_TRUE(target->saveBank((folder / "kept.vkb").c_str()));
    ASSERT_TRUE(target->savePreset((folder / "kept.vek").c_str()));
    target->forgetCalls();

    const std::vector<char> bank = store->BankToBuffer();
    std::vector<char> random(bank.size());
    // A fixed seed makes the random file the same on each run.
    std::mt19937 bytes(48617);
    std::generate(random.begin(), random.end(), [&] { return static_cast<char>(bytes()); });
    std::vector<char> otherEdition = bank;
    // Files have no chunk prefix, so the tag is at 0 and the header fields at their own offsets.
    putInt32(otherEdition, 0, otherEditionTag());
    std::vector<char> otherEditionReversed = otherEdition;
    std::reverse(otherEditionReversed.begin(), otherEditionReversed.begin() + 4);
    std::vector<char> outOfRange = bank;
    // 1.5 lies outside 0 to 1, the range the chunk cases also hold values to.
    putFloat(outOfRange, parameterRecordOffset(4, kIdOutputL) + 24, 1.5f);
    std::vector<char> negativeLength = bank;
    // A negative payload length in the header field at 21.
    putInt32(negativeLength, 21, -1);
    // As long as it claims: a claim no bank comes near is damaged, however long the file.
    const int32_t hugeClaim = (1 << 20) + 1;
    std::vector<char> hugeLength = bank;
    putInt32(hugeLength, 21, hugeClaim);
    // (1 << 20) + 1 = 1048577; the file is made exactly 41 + 1048577 bytes, so only the size of
    // the claim can fail it.
    hugeLength.resize(kBufferHeaderBytes + static_cast<size_t>(hugeClaim));
    const std::string files = folder / "files/";
    // A directory carrying a bank's name, to be opened as though it were a file.
    std::filesystem::create_directories(files + "folder.vkb");
    const std::vector<std::pair<std::string, std::vector<char>>> written = {
        {"random.vkb", random},
        {"truncated.vkb", std::vector<char>(bank.begin(), bank.begin() + static_cast<long>(bank.size() / 2))},
        {"header-only.vkb", std::vector<char>(bank.begin(), bank.begin() + kBufferHeaderBytes)},
        {"short-header.vkb", std::vector<char>(bank.begin(), bank.begin() + 40)},
        {"empty.vkb", {}},
        {"negative-length.vkb", negativeLength},
        {"huge-length.vkb", hugeLength},
        {"out-of-range.vkb", outOfRange},
        {"other.vkb", otherEdition},
        {"other-reversed.vkb", otherEditionReversed},
        {"bank.vkb", bank},
        {"preset.vek", store->PresetToBuffer()},
        {"unreadable.vkb", bank},
    };
    for (const auto& [name, contents] : written)
        writeWholeFile(files + name, contents);
    ::chmod((files + "unreadable.vkb").c_str(), 0);

    // One refusal: the file's name, whether it is loaded as a bank or a preset, and the expected
    // kind and errno, 0 where the reason is not the system's.
    struct Case {
        const char* name;
        bool asBank;
        Kind kind;
        int error;
    };
    // What is wrong once the case's file was offered and refused; empty when nothing.
    auto refusal = [&](const Case& c) {
        // Findings gathers a text for each expectation that fails, so the lambda can also run as
        // the unprivileged user and report back an empty text when all hold.
        UnprivilegedUser::Findings findings;
        const std::string path = files + c.name;
        // Every case passes false, the native-order request.
        const bool loaded = c.asBank ? target->loadBank(path.c_str(), false) : target->loadPreset(path.c_str(), false);
        findings.expect(!loaded, "loaded");
        findings.expect(target->lastFailure().kind == c.kind && target->lastFailure().error == c.error,
                        "another reason: " + std::to_string(static_cast<int>(target->lastFailure().kind)) + ", "
                            + std::strerror(target->lastFailure().error));
        findings.expect(target->bankBytes() == factory && target->getPresetNo() == 0, "the bank changed");
        findings.expect(target->switches.empty() && target->notices.empty() && target->performed.empty(),
                        "presets were applied");
        findings.expect(target->getSzDir() == folder.path + "/" && std::string(target->getSzBankFile()) == "kept.vkb"
                            && std::string(target->getSzPresetFile()) == "kept.vek",
                        "the remembered folder or names changed");
        return findings.text;
    };
    // The empty file is NotOurs while the 40- and 41-byte files are Damaged; other.vkb loaded as a
    // preset is OtherEdition, not OtherKind, so the edition is judged before the kind.
    const Case cases[] = {
        {"random.vkb", true, Kind::NotOurs, 0},
        {"empty.vkb", true, Kind::NotOurs, 0},
        {"truncated.vkb", true, Kind::Damaged, 0},
        {"header-only.vkb", true, Kind::Damaged, 0},
        {"short-header.vkb", true, Kind::Damaged, 0},
        {"negative-length.vkb", true, Kind::Damaged, 0},
        {"huge-length.vkb", true, Kind::Damaged, 0},
        {"out-of-range.vkb", true, Kind::Damaged, 0},
        {"other.vkb", true, Kind::OtherEdition, 0},
        {"other-reversed.vkb", true, Kind::OtherEdition, 0},
        {"other.vkb", false, Kind::OtherEdition, 0},
        {"preset.vek", true, Kind::OtherKind, 0},
        {"bank.vkb", false, Kind::OtherKind, 0},
        {"random.vkb", false, Kind::NotOurs, 0},
        {"folder.vkb", true, Kind::System, EISDIR},
        {"missing.vkb", true, Kind::System, ENOENT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal(c), "") << c.name << (c.asBank ? " as a bank" : " as a preset");

    // Both folders are handed to the unprivileged user so it can reach the unreadable file.
    for (const std::string& path : {folder.path, files})
        UnprivilegedUser::handOver(path);
    // Mode 0 stops only a user without root rights, so this case runs as one and expects EACCES.
    UnprivilegedUser::expectNothingWrong([&] { return refusal({"unreadable.vkb", true, Kind::System, EACCES}); });
}

// Opening a FIFO for reading would wait until some program writes to it,
// holding the editor or the host; neither it nor a device is read.
TEST_F(BufferTest, AFifoOrADeviceIsRefusedAtOnce)
{
    const std::string fifo = folder / "fifo.vkb";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/null"), std::string("/dev/zero")}) {
        for (bool bank : {true, false}) {
            SCOPED_TRACE(path + (bank ? " as a bank" : " as a preset"));
            // The load runs on its own thread so a blocking open cannot hang the test; capturing
            // path and bank by reference holds because get() waits before the iteration ends.
            auto load = std::async(std::launch::async, [&] {
                return bank ? target->loadBank(path.c_str(), false) : target->loadPreset(path.c_str(), false);
            });
            // Ten seconds is far beyond any refusal; reaching it means the load has not returned.
            if (load.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
                // A writer lets the waiting open go on, so that the test ends.
                ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
                ADD_FAILURE() << "the load waited for a writer";
            }
            // get() waits for the load either way; it must report failure with NotRegularFile and
            // leave the factory bank.
            EXPECT_FALSE(load.get());
            EXPECT_EQ(target->lastFailure().kind, FileFailure::Kind::NotRegularFile);
            EXPECT_EQ(target->bankBytes(), factory);
        }
    }
}

// The preferences keep a folder or name of up to 255 bytes for the next
// start. A file in a longer folder, or with a longer name (UTF-8 counts in
// bytes), is loaded and saved all the same; what is offered next stays the
// last folder and name that can be kept.
TEST_F(BufferTest, AFileInAFolderTooLongToKeepIsStillLoadedAndSaved)
{
    ASSERT_TRUE(store->saveBank((folder / "kept.vkb").c_str()));
    ASSERT_TRUE(store->savePreset((folder / "kept.vek").c_str()));
    // A folder path of exactly the given length in bytes, slash included.
    auto folderOfLength = [&](size_t length, const std::string& piece) {
        std::string path = folder.path + "/";
        while (path.size() + piece.size() + 1 + 2 <= length) // room left for "f/"
            path += piece + "/";
        // length - size - 1 letters plus the closing '/' make the path's size equal length.
        path += std::string(length - path.size() - 1, 'f') + "/";
        std::filesystem::create_directories(path);
        return path;
    };
    // 255 bytes, slash included, is the longest folder kept; 256 and the 400-byte folder of
    // multi-byte pieces are not.
    const struct {
        size_t folderBytes;
        const char* piece;
        bool kept;
    } cases[] = {
        {255, "Sessions", true},
        {256, "Sessions", false},
        {400, "\xE3\x83\x9E\xE3\x82\xB9\xE3\x82\xBF\xE3\x83\xAA\xE3\x83\xB3\xE3\x82\xB0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folderBytes);
        const std::string there = folderOfLength(c.folderBytes, c.piece);
        ASSERT_EQ(there.size(), c.folderBytes);
        // What store remembers before this case's saves; for the 256 case that is the 255-byte
        // folder of the case before.
        const std::string kept[] = {store->getSzDir(), store->getSzBankFile(), store->getSzPresetFile()};
        ASSERT_TRUE(store->saveBank((there + "b.vkb").c_str()));
        ASSERT_TRUE(store->savePreset((there + "p.vek").c_str()));
        EXPECT_EQ(readWholeFile(there + "b.vkb"), store->BankToBuffer());
        EXPECT_EQ(readWholeFile(there + "p.vek"), store->PresetToBuffer());
        EXPECT_TRUE(target->loadBank((there + "b.vkb").c_str(), false));
        EXPECT_EQ(target->bankBytes(), store->bankBytes());
        EXPECT_TRUE(target->loadPreset((there + "p.vek").c_str(), false));
        // Restarting store reads back whatever the preferences kept.
        restart();
        EXPECT_EQ(std::string(store->getSzDir()), c.kept ? there : kept[0]);
        EXPECT_EQ(std::string(store->getSzBankFile()), c.kept ? "b.vkb" : kept[1]);
        EXPECT_EQ(std::string(store->getSzPresetFile()), c.kept ? "p.vek" : kept[2]);
    }
}

// Four paths name no file: a bare relative name, a name of kPathBytes bytes, a folder with no file
// name, and null. All four operations fail, the remembered folder and bank name stay those of
// kept.vkb, and kept.vkb keeps its bytes.
TEST_F(BufferTest, PathsThatNameNoFileTheSystemTakesAreRefusedAndNothingIsWritten)
{
    ASSERT_TRUE(store->saveBank((folder / "kept.vkb").c_str()));
    const std::string tooLong = folder / std::string(kPathBytes, 'n');
    const std::string noName = folder.path + "/";
    for (const char* path : {"no-folder.vkb", tooLong.c_str(), noName.c_str(), static_cast<const char*>(nullptr)}) {
        EXPECT_FALSE(store->saveBank(path));
        EXPECT_FALSE(store->savePreset(path));
        EXPECT_FALSE(store->loadBank(path, false));
        EXPECT_FALSE(store->loadPreset(path, false));
        EXPECT_EQ(std::string(store->getSzDir()), folder.path + "/");
        EXPECT_STREQ(store->getSzBankFile(), "kept.vkb");
    }
    // A bare relative name would resolve against the working directory, where nothing may appear.
    EXPECT_FALSE(std::filesystem::exists("no-folder.vkb"));
    EXPECT_EQ(readWholeFile(folder / "kept.vkb"), store->BankToBuffer());
}

// Each failed save says the system's reason, and the folder and names
// offered next stay those of the last good save.
TEST_F(BufferTest, AFailedSaveLeavesWhatWasThereAndSaysWhy)
{
    ASSERT_TRUE(store->saveBank((folder / "kept.vkb").c_str()));
    ASSERT_TRUE(store->savePreset((folder / "kept.vek").c_str()));
    // A directory with a bank's name and an entry inside, checked afterwards to show the failed
    // save left it in place.
    std::filesystem::create_directories(folder / "taken.vkb/inside");
    const struct {
        std::string path;
        bool bank;
        int error;
    } cases[] = {
        {folder / "taken.vkb", true, EISDIR},
        {folder / "missing/one.vek", false, ENOENT},
        {folder / std::string(kPathBytes - 1, 'n'), true, ENAMETOOLONG},
        {folder / std::string(kPathBytes, 'n'), false, ENAMETOOLONG},
    };
    // Names of kPathBytes - 1 and kPathBytes bytes both give ENAMETOOLONG; each failure is of kind
    // System with the case's errno, and the remembered names stay those of the kept saves.
    for (const auto& c : cases) {
        EXPECT_FALSE(c.bank ? store->saveBank(c.path.c_str()) : store->savePreset(c.path.c_str())) << c.path;
        EXPECT_EQ(store->lastFailure().kind, FileFailure::Kind::System) << c.path;
        EXPECT_EQ(store->lastFailure().error, c.error) << c.path;
        EXPECT_EQ(std::string(store->getSzDir()), folder.path + "/");
        EXPECT_STREQ(store->getSzBankFile(), "kept.vkb");
        EXPECT_STREQ(store->getSzPresetFile(), "kept.vek");
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.vkb/inside"));
    // A failed save leaves the store's own bank as edited.
    EXPECT_EQ(store->bankBytes(), edited);
}

// As a user without root rights: a bank saved over a read-only preset file is
// refused and changes nothing; one saved through a link replaces the file the
// link leads to, and the link stays.
TEST_F(BufferTest, ASaveNeverReplacesAProtectedFileAndWritesThroughALink)
{
    // A folder, with its banks subfolder, that the unprivileged user is given together with the
    // test folder.
    const std::string user = folder / "user";
    std::filesystem::create_directories(user + "/banks");
    for (const std::string& path : {folder.path, user, user + "/banks"})
        UnprivilegedUser::handOver(path);
    UnprivilegedUser::expectNothingWrong([&] {
        UnprivilegedUser::Findings findings;
        const std::string preset = user + "/protected.vek";
        findings.expect(store->savePreset(preset.c_str()), "the preset was not saved");
        ::chmod(preset.c_str(), 0444);
        // After chmod 0444 the preset is read-only; a bank save over it must fail and leave both
        // its bytes and its mode as they were.
        findings.expect(!store->saveBank(preset.c_str()), "a bank was saved over a read-only preset");
        findings.expect(readWholeFile(preset) == store->PresetToBuffer(), "the read-only preset changed");
        findings.expect(std::filesystem::status(preset).permissions() == std::filesystem::perms(0444),
                        "the read-only preset's mode changed");

        ::symlink("banks/edited.vkb", (user + "/link.vkb").c_str());
        // The link's relative target resolves from the link's own folder to user/banks/edited.vkb,
        // which does not yet exist; the save creates it and leaves the link a link.
        findings.expect(store->saveBank((user + "/link.vkb").c_str()), "the save through a link failed");
        findings.expect(readWholeFile(user + "/banks/edited.vkb") == store->BankToBuffer(),
                        "the linked file does not hold the bank");
        findings.expect(std::filesystem::is_symlink(user + "/link.vkb"), "the link became a file");
        return findings.text;
    });
}

// Every save the user makes, to a file or to the settings, through a link to
// a FIFO or a device: refused with that reason, the node left as it is,
// nothing written beside it, and the folder and names offered next kept. The
// same links to regular files are written through.
TEST_F(BufferTest, ASaveOverAFifoOrADeviceIsRefusedAndALinkToAFileIsWrittenThrough)
{
    // The kept saves set the folder and names that each refused save must leave alone.
    ASSERT_TRUE(store->saveBank((folder / "kept.vkb").c_str()));
    ASSERT_TRUE(store->savePreset((folder / "kept.vek").c_str()));
    // The settings folder, under folder/config and named by kPreferencesApplicationId, where the
    // default and memo saves write the named values below.
    const std::string settings = folder / "config/" + kPreferencesApplicationId;
    std::filesystem::create_directories(settings);
    std::filesystem::create_directory(folder / "targets");
    // Each writer: the path its save writes, the save itself, and the bytes a successful save
    // leaves at the link's target.
    const struct {
        std::string link;
        std::function<bool()> save;
        std::vector<char> written;
    } writers[] = {
        {folder / "link.vkb", [&] { return store->saveBank((folder / "link.vkb").c_str()); }, store->BankToBuffer()},
        {folder / "link.vek", [&] { return store->savePreset((folder / "link.vek").c_str()); }, store->PresetToBuffer()},
        {settings + "/DefaultBank", [&] { return store->saveDefaultBank(); }, store->BankToBuffer()},
        {settings + "/DefaultPreset", [&] { return store->saveDefaultPreset(); }, store->PresetToBuffer()},
        {settings + "/MemoAPreset", [&] { return store->storeA(); }, store->PresetToBuffer()},
        {settings + "/MemoBPreset", [&] { return store->storeB(); }, store->PresetToBuffer()},
    };
    // Only these four names may exist in the settings folder, so no save may leave another file
    // beside a link.
    const std::set<std::string> links = {"DefaultBank", "DefaultPreset", "MemoAPreset", "MemoBPreset"};
    for (const FifoOrDevice::Kind kind : {FifoOrDevice::Kind::Fifo, FifoOrDevice::Kind::Device}) {
        const FifoOrDevice special(folder / "targets/special", kind);
        // GTEST_SKIP ends the whole test when the node cannot be made, after any earlier kind has
        // run.
        if (!special.isMade())
            GTEST_SKIP() << special.whyNot();
        for (const auto& writer : writers) {
            SCOPED_TRACE(writer.link + (kind == FifoOrDevice::Kind::Fifo ? " to a FIFO" : " to a device"));
            // Whatever an earlier pass left at the path is removed, so each writer meets a fresh
            // link to the special node.
            std::filesystem::remove(writer.link);
            std::filesystem::create_symlink(special.path, writer.link);
            EXPECT_FALSE(writer.save());
            EXPECT_EQ(store->lastFailure().kind, FileFailure::Kind::NotRegularFile);
            EXPECT_TRUE(special.isUntouched());
            EXPECT_TRUE(std::filesystem::is_symlink(writer.link));
            EXPECT_EQ(std::string(store->getSzDir()), folder.path + "/");
            EXPECT_STREQ(store->getSzBankFile(), "kept.vkb");
            EXPECT_STREQ(store->getSzPresetFile(), "kept.vek");
        }
        // After all writers: nothing beside the links in settings and nothing beside the node in
        // targets.
        EXPECT_EQ(namesIn(settings), links);
        EXPECT_EQ(namesIn(folder / "targets"), std::set<std::string>{"special"});
        // Removed so the next kind can be made at the same path.
        std::filesystem::remove(special.path);
    }
    // Each link now leads to plain<w>, which does not exist yet: the save must follow the dangling
    // link, create the file with the writer's bytes and keep the link.
    for (size_t w = 0; w < std::size(writers); ++w) {
        const std::string plain = folder / "targets/plain" + std::to_string(w);
        std::filesystem::remove(writers[w].link);
        std::filesystem::create_symlink(plain, writers[w].link);
        EXPECT_TRUE(writers[w].save()) << writers[w].link;
        EXPECT_EQ(readWholeFile(plain), writers[w].written) << writers[w].link;
        EXPECT_TRUE(std::filesystem::is_symlink(writers[w].link)) << writers[w].link;
    }
    // Writing through left the settings folder holding only its four links.
    EXPECT_EQ(namesIn(settings), links);
}

// Preference values are refused like files: a default bank of the other edition, a bank stored as
// the default preset and a 40-byte memo A leave a fresh target at the factory bank, and recallA
// fails. Memo B, a byte-reversed preset buffer of store's current preset 6, recalls into target's
// current preset 0.
TEST_F(BufferTest, StoredPreferenceValuesAreCheckedLikeFiles)
{
    FilePreferences preferences(folder / "config", kPreferencesApplicationId);
    std::vector<char> foreign = store->BankToBuffer();
    putInt32(foreign, 0, otherEditionTag());
    preferences.store("DefaultBank", foreign);
    preferences.store("DefaultPreset", store->BankToBuffer());
    preferences.store("MemoAPreset", std::vector<char>(40, 0));
    std::vector<char> reversedPreset = byteReversed(store->PresetToBuffer());
    preferences.store("MemoBPreset", reversedPreset);

    // Restarted so the new target reads the values just stored.
    stop(target);
    target = start();
    // Neither stored default was applied at start.
    EXPECT_EQ(target->bankBytes(), factory);
    EXPECT_FALSE(target->recallA());
    EXPECT_EQ(target->bankBytes(), factory);
    ASSERT_TRUE(target->recallB());
    EXPECT_EQ(0, std::memcmp(&target->preset(0), &store->preset(6), sizeof(presetrecord)));
}
