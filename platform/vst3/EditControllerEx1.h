#pragma once

#include <vector>

#include "platform/vst3/EditController.h"
#include "platform/vst3/IUnitInfo.h"
#include "platform/vst3/Unit.h"

namespace Steinberg::Vst {

// The edit controller with units.
class EditControllerEx1 : public EditController, public IUnitInfo {
public:
    EditControllerEx1() = default;
    ~EditControllerEx1() override;

    tresult queryInterface(const FUID& interfaceId, void** obj) override;
    uint32 addRef() override { return EditController::addRef(); }
    uint32 release() override { return EditController::release(); }

    tresult terminate() override;

    // Takes over the caller's reference.
    bool addUnit(Unit* unit);

    int32 getUnitCount() override;
    tresult getUnitInfo(int32 unitIndex, UnitInfo& info) override;
    // No bus belongs to a unit unless a controller says so.
    tresult getUnitByBus(MediaType type, BusDirection dir, int32 busIndex, int32 channel, UnitID& unitId) override;

private:
    void removeAllUnits();

    std::vector<Unit*> units;
};

} // namespace Steinberg::Vst
