#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "platform/system/Preferences.h"
#include "platform/vst3/EditControllerEx1.h"
#include "shell/FileFailure.h"
#include "shell/FileHelpers.h"
#include "shell/newpresetheader.h"
#include "shell/presetrecord.h"

namespace Steinberg::Vst {

// The preset store under the edit controller: a bank of presets with the
// current one mirroring every parameter value, preset and bank files, the
// host chunk, and the defaults and memories kept in the user's preferences.
// Preset switches, parameter values and edits go through the virtual
// members, so a controller or effect deriving from the store hears them.
class VEKPresetSystemController3 : public EditControllerEx1 {
public:
    // Without preferences the store uses the user's, under the edition's id.
    explicit VEKPresetSystemController3(std::unique_ptr<Preferences> preferences = nullptr);
    ~VEKPresetSystemController3() override;

    tresult initialize(FUnknown* context) override;
    tresult terminate() override;
    // Identifiers of automatable parameters are kept in the current preset
    // too; any other identifier is accepted without effect.
    tresult setParamNormalized(ParamID id, ParamValue value) override;
    tresult setState(IBStream* state) override;
    tresult getState(IBStream* state) override;

    // The host chunk: a 32-bit prefix, the product tag, then a bank buffer.
    // The chunk stays owned by the store and is rebuilt by the next request.
    virtual int32 getVEKChunk(void** data, bool isPreset);
    // Answers 0 when the chunk was applied, -1 when it was refused unchanged.
    virtual int32 setVEKChunk(const void* data, int32 size, bool isPreset);

    virtual int32 getPresetNo() const { return currentPreset.load(std::memory_order_relaxed); }
    virtual void setPresetNo(int32 preset);
    // Counts the switches, those that a loaded bank, preset, chunk or memory
    // makes included; a rename is none. Any thread.
    uint32 getPresetSwitches() const { return presetSwitches.load(std::memory_order_relaxed); }
    // Keeps as much of name as the record holds, cut between characters.
    virtual void setPresetName(const char* name);
    // Copies the 24-byte name and a NUL: text must hold 25 bytes.
    virtual void getPresetName(char* text) const;
    virtual void getPresetName(char* text, int32 preset) const;
    virtual void initializePreset(int32 preset);
    // The bank's records, or null before initialize.
    presetrecord* getPrograms() { return bank.empty() ? nullptr : bank.data(); }

    virtual char* getSzDir() { return lastDirectory.text; }
    virtual char* getSzBankFile() { return lastBankFile.text; }
    virtual char* getSzPresetFile() { return lastPresetFile.text; }

    // reverse asks to read the file in the other byte order than it claims.
    // A refused file changes nothing, not even the folder and file name
    // remembered; nor does a failed save. A file whose folder or name is too
    // long to be remembered is read or written all the same, and the folder
    // and names remembered stay those of the last file that could be.
    virtual bool loadBank(const char* path, bool reverse);
    virtual bool saveBank(const char* path);
    virtual bool loadPreset(const char* path, bool reverse);
    virtual bool savePreset(const char* path);

    virtual bool saveDefaultBank();
    virtual bool resetDefaultBank();
    virtual bool loadDefaultBank();
    virtual bool saveDefaultPreset();
    virtual bool resetDefaultPreset();
    virtual bool loadDefaultPreset();
    virtual bool storeA();
    virtual bool storeB();
    virtual bool recallA();
    virtual bool recallB();
    // The start-up sequence: stored default bank, preset 0, stored default
    // preset, last folder and file names.
    virtual void loadDefaults();
    // Stores only the folder and file names a load or save set since the
    // start: another instance may have stored newer ones than those read then.
    virtual bool storePathsAndFilenames();
    virtual void recallPathsAndFilenames();

    // Why the last file load or save, or store or removal of a default or a
    // memory, answered false.
    const FileFailure& lastFailure() const { return failure; }
    // The folder of the default bank and preset and the memories.
    const std::string& getPreferencesFolder() const { return preferences->getFolder(); }

    // Buffers of the stored form; empty before initialize.
    virtual std::vector<char> BankToBuffer() const;
    virtual std::vector<char> PresetToBuffer() const;
    // Apply the records that follow an examined header, which the caller has
    // already byte-reversed if needed; swap says whether the record fields
    // must be. Bad data restores everything and answers false.
    virtual bool BufferToBank(const char* records, int64 size, const newpresetheader& header, bool swap);
    virtual bool BufferToPreset(const char* records, int64 size, const newpresetheader& header, bool swap);
    static void byteSwapHeader(newpresetheader& header);

    // Fills the bank when it is made; the factory bank is the controller's.
    virtual void initPresets() {}

private:
    // A folder or file name offered by the next dialog, and whether a load or
    // save of this store set it.
    struct RememberedName {
        char text[kPathBytes] = {};
        bool set = false;
    };

    static bool isPreset(int32 preset) { return preset >= 0 && preset < Edition::kPresetCount; }
    // Kind None when the header is one of ours of the kind asked for.
    static FileFailure examineHeader(newpresetheader& header, char kind, bool reverse, bool& swap);
    bool applyRecords(char kind, const char* records, int64 size, const newpresetheader& header, bool swap);
    // Each keeps the file's folder and name in lastDirectory and
    // rememberedName once the file was read and applied, or written.
    bool loadFile(const char* path, char kind, bool reverse, RememberedName& rememberedName);
    bool saveFile(const char* path, const std::vector<char>& buffer, RememberedName& rememberedName);
    // Notes why the use of path failed, or keeps its folder and name unless
    // either is too long to be recalled at the next start: then the last
    // ones stay. Answers whether it succeeded.
    bool finishUse(const char* path, FileFailure why, RememberedName& rememberedName);
    // Reads directory + name as a buffer of kind and applies it; what kept it
    // from being applied, if anything.
    FileFailure readFile(const char* directory, const char* name, char kind, bool reverse);
    // Notes why and answers false.
    bool refuse(FileFailure why);
    bool readStoredBuffer(const char* key, char kind);
    bool storeBuffer(const char* key, const std::vector<char>& buffer);
    bool removeStored(const char* key);
    // Why the preferences did not store or remove the entry key, errno still
    // as they left it.
    FileFailure preferencesFailure(const char* key) const;
    void writeHeader(std::vector<char>& buffer, char kind, int32 records, int32 current, int32 byteLength) const;
    void writePresetRecords(std::vector<char>& buffer, const presetrecord& preset, int32 index) const;
    // The preference keys of the last folder and file names, with their buffers.
    std::array<std::pair<const char*, RememberedName*>, 3> pathsAndFilenames();

    std::unique_ptr<Preferences> preferences;
    std::vector<presetrecord> bank;
    presetrecord initTemplate{};
    // Written on the main thread, read where the host's setParameter arrives.
    std::atomic<int32> currentPreset{0};
    std::atomic<uint32> presetSwitches{0};
    std::vector<char> chunk;
    RememberedName lastDirectory;
    RememberedName lastBankFile;
    RememberedName lastPresetFile;
    FileFailure failure;
};

} // namespace Steinberg::Vst
