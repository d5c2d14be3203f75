#pragma once

namespace Velmarin {

// Gives the host's parent window (an X11 window id) the size directly, for
// hosts that do not follow the editor otherwise.
void resizeNativeView(void* parent, int width, int height);

} // namespace Velmarin
