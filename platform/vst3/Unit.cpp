/*
 * Builds a unit's description from its arguments; the name is cut to fit 128 characters, and a
 * null name becomes empty.
 */
#include "platform/vst3/Unit.h"

namespace Steinberg::Vst {

Unit::Unit(const TChar* name, UnitID unitId, UnitID parentUnitId, ProgramListID programListId)
{
    info.id = unitId;
    info.parentUnitId = parentUnitId;
    copyString128(info.name, name);
    info.programListId = programListId;
}

} // namespace Steinberg::Vst
