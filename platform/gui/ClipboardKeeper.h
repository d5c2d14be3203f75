#pragma once

namespace VSTGUI {

// Held by whatever lives as long as the plug-in: while one lives, what an
// editor copied stays on the desktop's clipboard after the editor closed,
// until another program takes the clipboard. The last one to go, on any
// thread, ends the clipboard's thread before its destructor returns.
class ClipboardKeeper {
public:
    ClipboardKeeper();
    ~ClipboardKeeper();
    ClipboardKeeper(const ClipboardKeeper&) = delete;
    ClipboardKeeper& operator=(const ClipboardKeeper&) = delete;
};

} // namespace VSTGUI
