#pragma once

#include <functional>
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

// The platform's dialogs and document opening. A host on Linux runs no
// modal loop, so none of these waits: each starts its program and returns,
// and poll(), called from the GUI thread's idle, hands over the answer of
// one that has ended. One dialog (a file dialog or an alert) runs at a
// time; a new one ends the one before, whose answer is then never given.
// Replaced by a fake in tests.
class SystemDialogs {
public:
    using FileChosen = std::function<void(const std::string& path)>;
    using DocumentOpened = std::function<void(bool opened)>;
    using Confirmed = std::function<void()>;

    // Whatever still runs is ended and answers nothing.
    virtual ~SystemDialogs() = default;

    // The dialogs started from now on stay above this top-level window (an
    // X11 window id; 0 for none), so that a click on the host's window
    // cannot hide one behind it.
    virtual void attachTo(unsigned long window) = 0;

    // Each answers false when no program for it could be started.
    // chosen hears the chosen file's path; a cancelled dialog says nothing.
    virtual bool chooseFile(const FileRequest& request, FileChosen chosen) = 0;
    // A warning with one "OK" button, in a window of that title.
    virtual bool showMessageAlert(const std::string& title, const std::string& text) = 0;
    // A question with a button that confirms, labelled confirmLabel, and a
    // "Cancel" button. confirmed hears only the confirmation: a question
    // cancelled, closed, or whose answer was lost says nothing.
    virtual bool askToConfirm(const std::string& title, const std::string& text, const std::string& confirmLabel,
                              Confirmed confirmed) = 0;
    // Opens the document in the user's application for it; opened hears
    // whether that worked.
    virtual bool openDocument(const std::string& path, DocumentOpened opened) = 0;

    virtual bool isDialogOpen() const = 0;
    virtual bool isOpening() const = 0;
    // Gives the answers of the programs that have ended since the last call.
    virtual void poll() = 0;
    // Ends every program still running; none of them answers.
    virtual void endAll() = 0;
};
