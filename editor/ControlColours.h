#pragma once

#include "platform/gui/CColor.h"

// Colours the editor's own controls share.
constexpr VSTGUI::CColor kCColorAbout(10, 10, 10, 180);
constexpr VSTGUI::CColor kCColorAboutFont(223, 222, 223, 255);
