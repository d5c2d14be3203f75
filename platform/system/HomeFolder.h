#pragma once

#include <string>

// The user's home folder as an absolute path: $HOME, else the user's entry
// in the password database; empty when neither names one.
std::string homeFolder();
