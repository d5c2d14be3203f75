/*
 * Declares a parameter group that holds its own description, set once by the constructor and read
 * back only through getInfo and getID; by default a unit hangs from the root and has no program
 * list.
 */
#pragma once

#include "platform/vst3/FObject.h"
#include "platform/vst3/UnitInfo.h"

namespace Steinberg::Vst {

// A named group of parameters.
class Unit : public FObject {
public:
    Unit(const TChar* name, UnitID unitId, UnitID parentUnitId = kRootUnitId,
         ProgramListID programListId = kNoProgramListId);

    const UnitInfo& getInfo() const { return info; }
    UnitID getID() const { return info.id; }

private:
    UnitInfo info;
};

} // namespace Steinberg::Vst
