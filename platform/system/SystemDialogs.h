#pragma once

#include <optional>
#include <string>

// What a file dialog asks of the user.
struct FileRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    std::string title;
    std::string directory;
    // One file type, e.g. "VEK Preset" with "vek".
    std::string description;
    std::string extension;
    // Save mode: the name offered.
    std::string defaultName;
};

// The platform's modal dialogs and document opening, replaced by a fake in tests.
class SystemDialogs {
public:
    virtual ~SystemDialogs() = default;

    // The chosen file's path; nothing when cancelled or when no dialog could run.
    virtual std::optional<std::string> chooseFile(const FileRequest& request) = 0;
    // A warning with one "OK" button.
    virtual void showMessageAlert(const std::string& text) = 0;
    // Opens the document in the user's application for it; true on success.
    virtual bool openDocument(const std::string& path) = 0;
};
