#pragma once

#include "platform/system/DurableFile.h"

// Why the preset store could not load or save a file, or keep or remove an
// entry of the preferences: what the user is told.
struct FileFailure {
    enum class Kind {
        None,
        NotOurs,             // neither a bank nor a preset file of this edition
        OtherEdition,        // a file of the other edition
        OtherKind,           // a preset file where a bank was asked for, or the reverse
        Damaged,             // of this edition and kind, but cut short or holding bad data
        System,              // the system refused; error holds its reason (an errno)
        NoPreferencesFolder, // neither $XDG_CONFIG_HOME nor a home folder names one
        NotRegularFile,      // a FIFO, a device or a socket where a file is to be read or replaced
    };

    static FileFailure of(Kind kind) { return {kind, 0}; }
    static FileFailure ofSystem(int error)
    {
        return error == kNotRegularFileError ? of(Kind::NotRegularFile) : FileFailure{Kind::System, error};
    }

    Kind kind = Kind::None;
    int error = 0;
    // The preferences entry the failure concerns, if any.
    const char* entry = nullptr;
};
