#pragma once

namespace VSTGUI {

// Where a frame shows itself: as a child of an X11 window, whose id is the
// parent handle, or only in its own back buffer, for tests.
enum class PlatformType {
    kX11EmbedWindowID,
    kOffscreen,
    kDefaultNative = kX11EmbedWindowID,
};

} // namespace VSTGUI
