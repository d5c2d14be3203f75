/*
 * Starts zenity, or kdialog when zenity cannot be started, with arguments built from each request,
 * and runs the document opener too, each in its own ChildProgram slot, so a document may open
 * while a dialog shows. A callback is stored only once its program has started. poll finishes each
 * slot whose program ended, emptying the slot before calling so that the callback may start the
 * next program.
 */
#include "platform/system/SpawnedDialogs.h"

#include <optional>
#include <utility>

namespace {

// Where a dialog starts: the folder, and in save mode the name offered.
std::string startingPath(const FileRequest& request)
{
    // Directory "/p" with save name "up.vek" gives "/p/up.vek"; an empty directory in open mode
    // gives an empty string.
    std::string start = request.directory;
    if (!start.empty() && start.back() != '/')
        start += '/';
    if (request.mode == FileRequest::Mode::Save)
        start += request.defaultName;
    return start;
}

// zenity matches its patterns case-sensitively: this one lists a file
// whose extension was typed in another case ("up.VEK") too.
std::string anyCasePattern(const std::string& extension)
{
    std::string pattern = "*.";
    for (const char c : extension) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // c | 0x20 and c & ~0x20 give the lower and upper ASCII letter, so "vek" becomes
        // "*.[vV][eE][kK]"; digits and other characters are kept as they are.
        pattern += letter ? std::string{'[', static_cast<char>(c | 0x20), static_cast<char>(c & ~0x20), ']'}
                          : std::string(1, c);
    }
    return pattern;
}

std::vector<std::string> zenityFileArguments(const std::string& program, const FileRequest& request)
{
    // The program name is element 0, so startDialog can insert --attach right after it.
    std::vector<std::string> arguments{program, "--file-selection", "--title=" + request.title};
    if (request.mode == FileRequest::Mode::Save) {
        arguments.push_back("--save");
        arguments.push_back("--confirm-overwrite");
    }
    const std::string start = startingPath(request);
    // Zenity gets no starting path when there is none; kdialog below always gets one, possibly
    // empty.
    if (!start.empty())
        arguments.push_back("--filename=" + start);
    arguments.push_back("--file-filter=" + request.description + " | " + anyCasePattern(request.extension));
    return arguments;
}

std::vector<std::string> kdialogFileArguments(const std::string& program, const FileRequest& request)
{
    const bool save = request.mode == FileRequest::Mode::Save;
    return {program,
            "--title",
            request.title,
            save ? "--getsavefilename" : "--getopenfilename",
            startingPath(request),
            request.description + " (*." + request.extension + ")"};
}

// A dialog that ended with one line names the chosen file; a cancelled one
// ends with an error status and says nothing.
std::optional<std::string> chosenPath(const ChildProgram& dialog)
{
    const int status = dialog.exitStatus();
    // An unknown status is let through and the output decides; any other nonzero status is a
    // cancel or failure.
    if (status != 0 && status != ChildProgram::kUnknownStatus)
        return std::nullopt;
    std::string chosen = dialog.output();
    while (!chosen.empty() && chosen.back() == '\n')
        chosen.pop_back();
    // Trailing newlines are dropped; output with an inner newline, such as several lines, names no
    // single file and is refused.
    if (chosen.empty() || chosen.find('\n') != std::string::npos)
        return std::nullopt;
    return chosen;
}

} // namespace

SpawnedDialogs::SpawnedDialogs(std::string zenityProgram, std::string kdialogProgram, std::string openProgram)
    : zenityProgram(std::move(zenityProgram)), kdialogProgram(std::move(kdialogProgram)),
      openProgram(std::move(openProgram))
{
}

bool SpawnedDialogs::startDialog(std::vector<std::string> zenityArguments, std::vector<std::string> kdialogArguments,
                                 bool captureOutput)
{
    // Both dialog answers are cleared first, so neither a failed start nor the dialog this one
    // replaces answers later.
    chosen = nullptr;
    confirmed = nullptr;
    if (owner != 0) {
        const std::string window = std::to_string(owner);
        zenityArguments.insert(zenityArguments.begin() + 1, "--attach=" + window);
        kdialogArguments.insert(kdialogArguments.begin() + 1, {"--attach", window});
    }
    // kdialog is tried only when zenity could not be started, not when zenity ends with an error.
    return dialog.start(zenityArguments, captureOutput) || dialog.start(kdialogArguments, captureOutput);
}

bool SpawnedDialogs::chooseFile(const FileRequest& request, FileChosen answer)
{
    if (!startDialog(zenityFileArguments(zenityProgram, request), kdialogFileArguments(kdialogProgram, request),
                     true))
        return false;
    chosen = std::move(answer);
    return true;
}

bool SpawnedDialogs::showMessageAlert(const std::string& title, const std::string& text)
{
    return startDialog(
        {zenityProgram, "--warning", "--title=" + title, "--no-markup", "--ok-label=OK", "--text=" + text},
        {kdialogProgram, "--title", title, "--sorry", text}, false);
}

bool SpawnedDialogs::askToConfirm(const std::string& title, const std::string& text, const std::string& confirmLabel,
                                  Confirmed answer)
{
    if (!startDialog({zenityProgram, "--question", "--title=" + title, "--no-markup", "--ok-label=" + confirmLabel,
                      "--cancel-label=Cancel", "--text=" + text},
                     {kdialogProgram, "--title", title, "--warningcontinuecancel", text, "--continue-label",
                      confirmLabel},
                     false))
        return false;
    confirmed = std::move(answer);
    return true;
}

bool SpawnedDialogs::openDocument(const std::string& path, DocumentOpened answer)
{
    // The opener has its own slot, so this leaves a running dialog's answers alone.
    opened = nullptr;
    if (!opener.start({openProgram, path}, false))
        return false;
    opened = std::move(answer);
    return true;
}

// An answer is taken out of its slot before it is given, so that it may
// start the next program there.
void SpawnedDialogs::poll()
{
    if (dialog.poll())
        finishDialog();
    if (opener.poll())
        finishOpening();
}

void SpawnedDialogs::finishDialog()
{
    // At most one of the two is set, since startDialog clears both and each start sets one at
    // most; after showMessageAlert neither is set and nothing is answered.
    FileChosen fileAnswer = std::exchange(chosen, nullptr);
    Confirmed confirmation = std::exchange(confirmed, nullptr);
    if (fileAnswer) {
        if (std::optional<std::string> path = chosenPath(dialog))
            fileAnswer(*path);
    }
    // Only a status that says so confirms: what the question guards is not
    // done on an answer the host's reaping of children took away.
    else if (confirmation && dialog.exitStatus() == 0)
        confirmation();
}

void SpawnedDialogs::finishOpening()
{
    // A moved-from std::function is not guaranteed empty, hence the explicit reset before the
    // answer runs.
    DocumentOpened answer = std::move(opened);
    opened = nullptr;
    const int status = opener.exitStatus();
    // Unlike a confirmation, an unknown status counts as opened.
    if (answer)
        answer(status == 0 || status == ChildProgram::kUnknownStatus);
}

void SpawnedDialogs::endAll()
{
    // Answers are dropped before the programs end, so nothing ended here answers on a later poll.
    chosen = nullptr;
    confirmed = nullptr;
    opened = nullptr;
    dialog.end();
    opener.end();
}
