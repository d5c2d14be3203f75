#pragma once

#include <string>

#include "platform/system/ChildProgram.h"
#include "platform/system/SystemDialogs.h"

// The dialogs of zenity, or of kdialog where zenity cannot be started, and
// documents opened through an opener program (xdg-open): each a
// ChildProgram, so no shell ever sees a path or a title and nothing waits.
class SpawnedDialogs : public SystemDialogs {
public:
    explicit SpawnedDialogs(std::string zenityProgram = "zenity", std::string kdialogProgram = "kdialog",
                            std::string openProgram = "xdg-open");

    void attachTo(unsigned long window) override { owner = window; }
    bool chooseFile(const FileRequest& request, FileChosen chosen) override;
    bool showMessageAlert(const std::string& title, const std::string& text) override;
    bool askToConfirm(const std::string& title, const std::string& text, const std::string& confirmLabel,
                      Confirmed confirmed) override;
    bool openDocument(const std::string& path, DocumentOpened opened) override;
    bool isDialogOpen() const override { return dialog.isRunning(); }
    bool isOpening() const override { return opener.isRunning(); }
    void poll() override;
    void endAll() override;

private:
    bool startDialog(std::vector<std::string> zenityArguments, std::vector<std::string> kdialogArguments,
                     bool captureOutput);
    void finishDialog();
    void finishOpening();

    std::string zenityProgram;
    std::string kdialogProgram;
    std::string openProgram;
    unsigned long owner = 0;
    ChildProgram dialog;
    ChildProgram opener;
    // The answers awaited from the program running in each slot.
    FileChosen chosen;
    Confirmed confirmed;
    DocumentOpened opened;
};
