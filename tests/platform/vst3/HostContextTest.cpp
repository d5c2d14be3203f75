/*
 * Runs one sequence over each component kind in the table, checking the reference counts of two
 * host contexts after each initialize, terminate and final release.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/vst3/AudioEffect.h"
#include "platform/vst3/EditController.h"
#include "platform/vst3/FObject.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

struct Component {
    const char* name;
    std::function<IPluginBase*()> make;
    std::function<void(IPluginBase*)> release;
};

// Each entry pairs a factory with a release through the concrete class, so the component's last
// reference can be dropped without terminate.
const Component kComponents[] = {
    {"controller", [] { return new EditController; }, [](IPluginBase* c) { static_cast<EditController*>(c)->release(); }},
    {"processor", [] { return new AudioEffect; }, [](IPluginBase* c) { static_cast<AudioEffect*>(c)->release(); }},
};

} // namespace

// Both kinds of component keep the host's context alive from initialize to
// terminate, refuse a second one, and let go of it when they end.
TEST(HostContext, HeldFromInitializeUntilTerminateOrTheEnd)
{
    for (const Component& kind : kComponents) {
        SCOPED_TRACE(kind.name);
        // Each context starts with the single reference from new.
        auto* context = new FObject();
        auto* other = new FObject();

        IPluginBase* component = kind.make();
        ASSERT_EQ(component->initialize(context), kResultOk);
        EXPECT_EQ(context->getRefCount(), 2u);
        // The refused context gains no reference.
        EXPECT_EQ(component->initialize(other), kResultFalse);
        EXPECT_EQ(other->getRefCount(), 1u);
        EXPECT_EQ(component->terminate(), kResultOk);
        EXPECT_EQ(context->getRefCount(), 1u);

        ASSERT_EQ(component->initialize(other), kResultOk);
        EXPECT_EQ(other->getRefCount(), 2u);
        // Released while still initialized, the component still gives up the context.
        kind.release(component);
        EXPECT_EQ(other->getRefCount(), 1u);

        context->release();
        other->release();
    }
}
