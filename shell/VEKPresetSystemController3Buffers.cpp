/*
 * Converts the preset bank, or the current preset, to and from a flat buffer: a packed header,
 * then fixed-size records, with one name record and one record per parameter for each preset.
 * Writing goes through writeHeader and writePresetRecords into a growing vector. Reading starts
 * with examineHeader, which checks the tag and kind and decides on byte swapping; applyRecords
 * then walks the records with forEachRecord and applyRecord. Both readers copy what they change
 * and restore it if any record is bad, so a failed load leaves the presets as they were.
 * getVEKChunk and setVEKChunk wrap the bank buffer behind a chunk prefix, and getState and
 * setState move that chunk through a stream.
 */
#include "shell/VEKPresetSystemController3.h"

#include <cstddef>
#include <cstring>

namespace Steinberg::Vst {

namespace {

// Record type codes: a name record carries the name field and a parameter record carries one
// identifier and its value; applyRecord passes over any other type.
constexpr int32 kNameRecordType = 0;
constexpr int32 kParamRecordType = 1;
// Every record starts with three 4-byte fields (type, payload size and preset index), so its
// payload begins 12 bytes in.
constexpr int32 kRecordHeaderBytes = 12;
constexpr int32 kParamRecordFieldBytes = 16; // identifier, two zeros, value
constexpr int32 kChunkPrefix = 0x02000000;

// One record as readRecord finds it: payload points into the caller's buffer, and next is the
// offset just past the payload, where the following record starts.
struct Record {
    int32 type;
    int32 payloadSize;
    int32 presetIndex;
    const char* payload;
    int64 next;
};

// memcpy reads the four bytes at any alignment; swap reverses them when the buffer was written in
// the other byte order.
template <class T>
T readField(const char* at, bool swap)
{
    static_assert(sizeof(T) == 4);
    T value;
    std::memcpy(&value, at, sizeof value);
    if (swap)
        mySwapBytes(&value);
    return value;
}

template <class T>
void appendField(std::vector<char>& buffer, T value)
{
    static_assert(sizeof(T) == 4);
    const auto* bytes = reinterpret_cast<const char*>(&value);
    buffer.insert(buffer.end(), bytes, bytes + sizeof value);
}

int32 byteReversed(int32 field)
{
    mySwapBytes(&field);
    return field;
}

// recordBytes counts the whole record, so the stored payload size is recordBytes less the 12
// header bytes.
void appendRecordHeader(std::vector<char>& buffer, int32 type, int32 recordBytes, int32 index)
{
    appendField(buffer, type);
    appendField(buffer, recordBytes - kRecordHeaderBytes);
    appendField(buffer, index);
}

// Reads the record at offset; false when it does not lie within size bytes.
bool readRecord(const char* records, int64 size, int64 offset, bool swap, Record& record)
{
    // At least the 12 header bytes must remain before any field is read.
    if (size - offset < kRecordHeaderBytes)
        return false;
    const char* at = records + offset;
    record.type = readField<int32>(at, swap);
    record.payloadSize = readField<int32>(at + 4, swap);
    record.presetIndex = readField<int32>(at + 8, swap);
    // The payload must fit in what follows the header, so next never passes size. With size 100
    // and offset 80, only 8 payload bytes fit, and a payload size of 9 or a negative one fails.
    if (record.payloadSize < 0 || record.payloadSize > size - offset - kRecordHeaderBytes)
        return false;
    record.payload = at + kRecordHeaderBytes;
    record.next = offset + kRecordHeaderBytes + record.payloadSize;
    return true;
}

// Applies one record to preset, reset to resetOnName first when it names the
// preset; false when the record is bad.
bool applyRecord(const Record& record, bool swap, presetrecord& preset, const presetrecord* resetOnName)
{
    switch (record.type) {
    case kNameRecordType:
        // The payload must hold the whole name field; setRecordName then takes at most its first
        // 23 characters, up to a NUL.
        if (record.payloadSize < Edition::kPresetNameBytes)
            return false;
        // Resetting on the name gives the preset the template's value for every parameter the
        // buffer leaves out, provided the name record comes before that preset's parameter
        // records.
        if (resetOnName)
            copyRecord(preset, *resetOnName);
        setRecordName(preset, record.payload);
        return true;
    case kParamRecordType: {
        if (record.payloadSize < kParamRecordFieldBytes)
            return false;
        // The value is the fourth field, 12 bytes into the payload, where writePresetRecords puts
        // it.
        const int32 id = readField<int32>(record.payload, swap);
        const float value = readField<float>(record.payload + 12, swap);
        // An identifier this edition lacks is passed over without failing the load.
        if (id < 0 || id >= Edition::kNumParams)
            return true;
        // Written this way, the test also fails for NaN, since every comparison with NaN is false.
        if (!(value >= 0.0f && value <= 1.0f))
            return false;
        setRecordValue(preset, id, value);
        return true;
    }
    default:
        return true;
    }
}

// to must hold at least as many presets as from.
void copyBank(std::vector<presetrecord>& to, const std::vector<presetrecord>& from)
{
    for (size_t preset = 0; preset < from.size(); ++preset)
        copyRecord(to[preset], from[preset]);
}

// Hands each of count records to apply; false at the first record that does
// not lie within size bytes or that apply finds bad.
template <class Apply>
bool forEachRecord(const char* records, int64 size, int32 count, bool swap, Apply apply)
{
    // Records are read one after another from offset 0, and only count of them are read; bytes
    // past the last one are left alone.
    int64 offset = 0;
    for (int32 i = 0; i < count; ++i) {
        Record record{};
        if (!readRecord(records, size, offset, swap, record) || !apply(record))
            return false;
        offset = record.next;
    }
    return true;
}

} // namespace

// The header is packed, so after the 4-byte magic and the 1-byte kind, every field from version on
// is 4 bytes wide and is reversed in place. Magic stays as stored for examineHeader to compare
// both ways.
void VEKPresetSystemController3::byteSwapHeader(newpresetheader& header)
{
    auto* bytes = reinterpret_cast<char*>(&header);
    for (size_t offset = offsetof(newpresetheader, version); offset < sizeof header; offset += 4)
        mySwapBytes(bytes + offset);
}

FileFailure VEKPresetSystemController3::examineHeader(newpresetheader& header, char kind, bool reverse, bool& swap)
{
    const int32 magic = header.magic;
    const int32 reversedTag = byteReversed(Edition::kProductTag);
    // The tag is accepted in either byte order, and the other edition's tag in either order is
    // told apart from a file that is not ours.
    if (magic != Edition::kProductTag && magic != reversedTag) {
        const bool other = magic == Edition::kOtherProductTag || magic == byteReversed(Edition::kOtherProductTag);
        return FileFailure::of(other ? FileFailure::Kind::OtherEdition : FileFailure::Kind::NotOurs);
    }
    // A kind byte that matches neither kind means the header is damaged.
    if (header.kind != kind) {
        const char otherKind = kind == kBankKind ? kPresetKind : kBankKind;
        return FileFailure::of(header.kind == otherKind ? FileFailure::Kind::OtherKind : FileFailure::Kind::Damaged);
    }
    // swap is true when the file's byte order differs from ours, and reverse turns that around. A
    // file stored in the other order reads swapped when reverse is false and unswapped when it is
    // true.
    swap = (magic == reversedTag) != reverse;
    // Only on success is the header swapped, so callers read numRecords, currentPreset and
    // byteLength in host order.
    if (swap)
        byteSwapHeader(header);
    return {};
}

void VEKPresetSystemController3::writeHeader(std::vector<char>& buffer, char kind, int32 records, int32 current,
                                             int32 byteLength) const
{
    // Value-initialisation zeroes the reserved fields; every field is written in this machine's
    // byte order.
    newpresetheader header{};
    header.magic = Edition::kProductTag;
    header.kind = kind;
    header.version = kBufferVersion;
    header.numParams = Edition::kNumParams;
    header.numRecords = records;
    header.currentPreset = current;
    header.byteLength = byteLength;
    header.constant = kHeaderConstant;
    const auto* bytes = reinterpret_cast<const char*>(&header);
    buffer.insert(buffer.end(), bytes, bytes + sizeof header);
}

void VEKPresetSystemController3::writePresetRecords(std::vector<char>& buffer, const presetrecord& preset,
                                                    int32 index) const
{
    // The name record holds the name field, then zeros out to kNameRecordBytes.
    appendRecordHeader(buffer, kNameRecordType, Edition::kNameRecordBytes, index);
    char name[Edition::kPresetNameBytes];
    readRecordName(preset, name);
    buffer.insert(buffer.end(), name, name + Edition::kPresetNameBytes);
    buffer.resize(buffer.size() + Edition::kNameRecordBytes - kRecordHeaderBytes - Edition::kPresetNameBytes, 0);
    for (int32 id = 0; id < Edition::kNumParams; ++id) {
        // Each parameter payload holds the identifier, two zeros, the value and a trailing zero;
        // applyRecord reads the identifier at 0 and the value at 12.
        appendRecordHeader(buffer, kParamRecordType, Edition::kParamRecordBytes, index);
        appendField(buffer, id);
        appendField(buffer, int32{0});
        appendField(buffer, int32{0});
        appendField(buffer, recordValue(preset, id));
        appendField(buffer, int32{0});
    }
}

std::vector<char> VEKPresetSystemController3::BankToBuffer() const
{
    std::vector<char> buffer;
    // Without a bank the buffer is empty, and saveFile and storeBuffer refuse an empty buffer.
    if (bank.empty())
        return buffer;
    buffer.reserve(Edition::kBankBufferBytes);
    // The bank header keeps the current preset, and each preset's records carry its index.
    writeHeader(buffer, kBankKind, Edition::kBankRecordCount, currentPreset, Edition::kBankRecordsBytes);
    for (int32 preset = 0; preset < Edition::kPresetCount; ++preset)
        writePresetRecords(buffer, bank[static_cast<size_t>(preset)], preset);
    return buffer;
}

std::vector<char> VEKPresetSystemController3::PresetToBuffer() const
{
    std::vector<char> buffer;
    if (bank.empty())
        return buffer;
    buffer.reserve(Edition::kPresetBufferBytes);
    // A preset buffer names preset 0 as current and indexes its records 0; BufferToPreset ignores
    // that index.
    writeHeader(buffer, kPresetKind, Edition::kPresetRecordCount, 0, Edition::kPresetRecordsBytes);
    writePresetRecords(buffer, bank[static_cast<size_t>(currentPreset)], 0);
    return buffer;
}

bool VEKPresetSystemController3::BufferToBank(const char* records, int64 size, const newpresetheader& header,
                                              bool swap)
{
    const int32 recordCount = header.numRecords;
    if (bank.empty() || recordCount < 0)
        return false;
    // The whole bank is copied first, so a bad record anywhere can be undone.
    std::vector<presetrecord> saved(bank.size());
    copyBank(saved, bank);
    const bool applied = forEachRecord(records, size, recordCount, swap, [&](const Record& record) {
        // Records whose preset index isPreset rejects are skipped. The others go to their preset,
        // which is reset to initTemplate when its name record arrives.
        return !isPreset(record.presetIndex)
               || applyRecord(record, swap, bank[static_cast<size_t>(record.presetIndex)], &initTemplate);
    });
    if (!applied) {
        copyBank(bank, saved);
        return false;
    }
    const int32 current = header.currentPreset;
    // A current preset in the header that is out of range falls back to 0.
    setPresetNo(isPreset(current) ? current : 0);
    // This is the notice that follows a change of names, so that shown names are read again.
    setParamNormalized(Edition::kIdPresetNamesChanged, 0.0);
    return true;
}

bool VEKPresetSystemController3::BufferToPreset(const char* records, int64 size, const newpresetheader& header,
                                                bool swap)
{
    const int32 recordCount = header.numRecords;
    if (bank.empty() || recordCount < 0)
        return false;
    // Every record, whatever its preset index, lands in the current preset.
    presetrecord& preset = bank[static_cast<size_t>(currentPreset)];
    presetrecord saved;
    copyRecord(saved, preset);
    // The preset starts from the template, so values the buffer omits take the template's. Name
    // records therefore need no reset of their own, hence the nullptr below.
    copyRecord(preset, initTemplate);
    const bool applied = forEachRecord(records, size, recordCount, swap, [&](const Record& record) {
        return applyRecord(record, swap, preset, nullptr);
    });
    if (!applied) {
        copyRecord(preset, saved);
        return false;
    }
    setPresetNo(currentPreset);
    return true;
}

bool VEKPresetSystemController3::applyRecords(char kind, const char* records, int64 size,
                                              const newpresetheader& header, bool swap)
{
    // Any kind other than kBankKind is read as a preset; each caller shown checks the kind with
    // examineHeader first.
    return kind == kBankKind ? BufferToBank(records, size, header, swap) : BufferToPreset(records, size, header, swap);
}

int32 VEKPresetSystemController3::getVEKChunk(void** data, bool)
{
    // chunk is the member buffer handed to the host, and it must hold kChunkPrefixBytes plus the
    // bank buffer.
    if (chunk.empty() || !data)
        return 0;
    const std::vector<char> buffer = BankToBuffer();
    if (buffer.empty())
        return 0;
    // Zeroing first clears any bytes between the 8-byte prefix and kChunkPrefixBytes, and any
    // bytes left past the buffer.
    std::fill(chunk.begin(), chunk.end(), 0);
    std::memcpy(chunk.data(), &kChunkPrefix, 4);
    std::memcpy(chunk.data() + 4, &Edition::kProductTag, 4);
    std::memcpy(chunk.data() + Edition::kChunkPrefixBytes, buffer.data(), buffer.size());
    *data = chunk.data();
    // The pointer handed out points into chunk, which the next call overwrites. The size counts
    // the prefix and the bank buffer, not all of chunk.
    return static_cast<int32>(Edition::kChunkPrefixBytes + buffer.size());
}

int32 VEKPresetSystemController3::setVEKChunk(const void* data, int32 size, bool)
{
    // Records start after the chunk prefix and the buffer header; anything shorter is refused.
    constexpr int32 kRecordsOffset = Edition::kChunkPrefixBytes + Edition::kBufferHeaderBytes;
    if (chunk.empty() || !data || size < kRecordsOffset)
        return -1;
    const auto* bytes = static_cast<const char*>(data);
    // The other edition's state has values of another meaning: refuse it.
    if (readField<int32>(bytes + 4, false) != Edition::kProductTag)
        return -1;
    // The header is used as stored, with swap false, so only a chunk in this machine's byte order
    // loads. Its byteLength is not read: all bytes after the header go to the records.
    newpresetheader header;
    std::memcpy(&header, bytes + Edition::kChunkPrefixBytes, sizeof header);
    return BufferToBank(bytes + kRecordsOffset, size - kRecordsOffset, header, false) ? 0 : -1;
}

tresult VEKPresetSystemController3::setState(IBStream* state)
{
    if (!state)
        return kResultFalse;
    // The state must hold exactly kChunkBytes from its start; a shorter read fails.
    std::vector<char> data(Edition::kChunkBytes);
    int32 read = 0;
    const tresult result = state->seek(0, IBStream::kIBSeekSet) == kResultOk
                               ? state->read(data.data(), Edition::kChunkBytes, &read)
                               : kResultFalse;
    if (result != kResultOk)
        return result;
    if (read != Edition::kChunkBytes || setVEKChunk(data.data(), read, false) != 0)
        return kResultFalse;
    return kResultOk;
}

tresult VEKPresetSystemController3::getState(IBStream* state)
{
    void* data = nullptr;
    const int32 size = getVEKChunk(&data, false);
    if (!state || size <= 0)
        return kResultFalse;
    int32 written = 0;
    // Writing also starts at the stream's start, and a partial write counts as failure.
    if (state->seek(0, IBStream::kIBSeekSet) != kResultOk || state->write(data, size, &written) != kResultOk
        || written != size)
        return kResultFalse;
    return kResultOk;
}

} // namespace Steinberg::Vst
