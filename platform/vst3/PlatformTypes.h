#pragma once

#include "platform/vst3/FTypes.h"

namespace Steinberg {

// The parent handed to IPlugView::attached is the id of an X11 window.
constexpr FIDString kPlatformTypeX11EmbedWindowID = "X11EmbedWindowID";

} // namespace Steinberg
