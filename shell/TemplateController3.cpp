/*
 * Implements the edit controller. Once the base accepts initialize, it registers a unit, the
 * edition's parameters and their defaults. Every normalised change goes to the base store, then to
 * handOver for the audio thread, then to the editors as a notice. Editors are listed in notices as
 * their views attach and detach, and all are dropped on terminate. deliverPendingNotices replays
 * current values on the GUI thread.
 */
#include "shell/TemplateController3.h"

#include <cstring>

#include "platform/gui/EditorView.h"
#include "platform/vst3/Unit.h"
#include "shell/FactoryPresets.h"
#include "shell/ParameterTable.h"

namespace Steinberg::Vst {

namespace {

// Packs an edition's four id words into a FUID at compile time.
constexpr FUID classIdOf(const uint32_t (&words)[4])
{
    return FUID{{words[0], words[1], words[2], words[3]}};
}

} // namespace

const FUID TemplateController3::cid = classIdOf(Edition::kControllerClassId);

tresult TemplateController3::initialize(FUnknown* context)
{
    const tresult result = TemplateControllerBase::initialize(context);
    if (result != kResultOk)
        return result;
    // Unit 1 hangs under the root unit with no program list.
    addUnit(new Unit("Unit1", 1, kRootUnitId, kNoProgramListId));
    addEditionParameters(parameters);
    // Defaults load only after the parameters exist to take them.
    loadDefaults();
    return kResultOk;
}

tresult TemplateController3::terminate()
{
    // Editors are dropped before the base tears down.
    notices.detachAll();
    return TemplateControllerBase::terminate();
}

tresult TemplateController3::setParamNormalized(ParamID id, ParamValue value)
{
    const tresult result = TemplateControllerBase::setParamNormalized(id, value);
    // handOver and the notice run whatever the base answered; the queue gets the value before any
    // editor hears of it.
    handOver(id, value);
    notifyEditors(id, value);
    return result;
}

void TemplateController3::notifyEditors(ParamID id, ParamValue value)
{
    notices.raise(id, value);
}

IPlugView* TemplateController3::createView(FIDString name)
{
    // Only a view named "editor" is made, and none until a factory is installed.
    if (!viewFactory || !name || std::strcmp(name, "editor") != 0)
        return nullptr;
    return viewFactory(this);
}

void TemplateController3::initPresets()
{
    if (presetrecord* bank = getPrograms())
        writeFactoryPresets(bank);
}

void TemplateController3::editorAttached(EditorView* view)
{
    // A view that takes no notices casts to null and, per the header, is not listed.
    notices.attach(dynamic_cast<ParameterNoticeReceiver*>(view));
}

void TemplateController3::editorRemoved(EditorView* view)
{
    notices.detach(dynamic_cast<ParameterNoticeReceiver*>(view));
}

tresult TemplateController3::getUnitByBus(MediaType, BusDirection, int32, int32, UnitID& unitId)
{
    // Every bus of either direction belongs to the root unit.
    unitId = kRootUnitId;
    return kResultOk;
}

// An overflow may have dropped a preset switch or a bank read with the
// values: the preset bar reads the bank again too, so that it never shows,
// or switches back to, a preset that is no longer the current one.
void TemplateController3::deliverPendingNotices()
{
    notices.deliverPending([this](auto deliver) {
        // Replays each automatable value from the store, then the preset-names notice, so the
        // preset bar reads the bank again.
        for (ParamID id = 0; id < static_cast<ParamID>(Edition::kNumParams); ++id)
            deliver(id, getParamNormalized(id));
        deliver(Edition::kIdPresetNamesChanged, 0.0);
    });
}

} // namespace Steinberg::Vst
