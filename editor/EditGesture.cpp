/*
 * Counts nested opens and begins each identifier once per gesture; only the outermost close ends
 * them, last begun first ended.
 */
#include "editor/EditGesture.h"

#include <algorithm>

namespace Steinberg::Vst {

void EditGesture::open()
{
    ++opened;
}

void EditGesture::close()
{
    // A close with nothing open is ignored rather than driving the count below 0.
    if (opened == 0 || --opened > 0)
        return;
    while (!begun.empty()) {
        const ParamID id = begun.back();
        begun.pop_back();
        controller->endEdit(id);
    }
}

void EditGesture::include(ParamID id)
{
    if (std::find(begun.begin(), begun.end(), id) != begun.end())
        return;
    begun.push_back(id);
    controller->beginEdit(id);
}

} // namespace Steinberg::Vst
