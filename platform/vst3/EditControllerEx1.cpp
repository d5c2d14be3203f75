/*
 * Adds a list of units to the edit controller and answers IUnitInfo queries from it by index. The
 * list holds a reference to each unit given to addUnit and releases them all on terminate and
 * again in the destructor, which finds the list already empty after terminate.
 */
#include "platform/vst3/EditControllerEx1.h"

namespace Steinberg::Vst {

EditControllerEx1::~EditControllerEx1()
{
    removeAllUnits();
}

tresult EditControllerEx1::queryInterface(const FUID& interfaceId, void** obj)
{
    // Tried before the base so IUnitInfo is offered; a null obj falls to the base, which answers
    // kInvalidArgument.
    if (obj && provideInterface<IUnitInfo>(this, interfaceId, obj))
        return kResultOk;
    return EditController::queryInterface(interfaceId, obj);
}

tresult EditControllerEx1::terminate()
{
    removeAllUnits();
    return EditController::terminate();
}

bool EditControllerEx1::addUnit(Unit* unit)
{
    if (!unit)
        return false;
    // A null unit is refused above, so every entry here can be released later.
    units.push_back(unit);
    return true;
}

int32 EditControllerEx1::getUnitCount()
{
    return static_cast<int32>(units.size());
}

tresult EditControllerEx1::getUnitInfo(int32 unitIndex, UnitInfo& info)
{
    if (unitIndex < 0 || unitIndex >= getUnitCount())
        return kResultFalse;
    info = units[static_cast<size_t>(unitIndex)]->getInfo();
    return kResultOk;
}

tresult EditControllerEx1::getUnitByBus(MediaType, BusDirection, int32, int32, UnitID&)
{
    return kResultFalse;
}

void EditControllerEx1::removeAllUnits()
{
    for (Unit* unit : units)
        unit->release();
    units.clear();
}

} // namespace Steinberg::Vst
