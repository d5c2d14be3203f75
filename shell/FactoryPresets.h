#pragma once

#include "shell/presetrecord.h"

// Writes every byte of the edition's factory bank into a bank of
// Edition::kPresetCount records.
void writeFactoryPresets(presetrecord* bank);
