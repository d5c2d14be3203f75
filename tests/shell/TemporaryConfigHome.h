#pragma once

#include <string>

// Points $XDG_CONFIG_HOME at a fresh folder for as long as it lives, so the
// plug-in's per-user preferences start empty and the user's stay untouched.
class TemporaryConfigHome {
public:
    TemporaryConfigHome();
    ~TemporaryConfigHome();

    TemporaryConfigHome(const TemporaryConfigHome&) = delete;
    TemporaryConfigHome& operator=(const TemporaryConfigHome&) = delete;

    const std::string& path() const { return folder; }

private:
    std::string folder;
    std::string previous;
    bool hadPrevious = false;
};
