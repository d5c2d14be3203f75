#pragma once

#include "editions/Edition.h"

// Points of the preset bar, along the bottom of the built editor's window,
// where tests click as a user does: the preset name and the bank buttons.
namespace PresetBarPoints {

constexpr int kNameX = 197;
constexpr int kNameY = Edition::kIsStereo ? 470 : 495;
constexpr int kSaveBankX = 8;
constexpr int kLoadBankX = 59;
constexpr int kBankButtonY = Edition::kIsStereo ? 471 : 496;

} // namespace PresetBarPoints
