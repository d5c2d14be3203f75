/*
 * Loads the probe plugin named by VEK_PROBE_PLUGIN and creates its effect through a RecordingHost,
 * checking the record and the host calls the plugin's constructor makes. A host that reports
 * version 0, or a null callback, gets no effect. A missing library gives a null effect and a
 * non-empty load error. The test also checks that the library exports only its entry point.
 */
#include <gtest/gtest.h>

#include "HostedEffect.h"
#include "PluginLibrary.h"
#include "RecordingHost.h"

namespace {

TEST(PluginLibraryTest, LoadsThePluginAndRecordsTheCallsItsConstructorMakes)
{
    RecordingHost host;
    PluginLibrary library(VEK_PROBE_PLUGIN);
    ASSERT_TRUE(library.isLoaded()) << library.loadError();
    HostedEffect effect(library.createEffect(RecordingHost::callback));
    ASSERT_NE(effect.record(), nullptr);
    EXPECT_EQ(effect.record()->magic, kEffectMagic);
    EXPECT_EQ(effect.record()->uniqueID, vstFourCharCode("Prob"));
    EXPECT_EQ(effect.text(effGetEffectName), "P");

    const std::vector<HostCall> calls = host.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].opcode, audioMasterVersion);
    // The version query arrives with no effect pointer, while the automate call that follows
    // carries the record createEffect returns.
    EXPECT_EQ(calls[0].effect, nullptr);
    EXPECT_EQ(calls[1].opcode, audioMasterAutomate);
    EXPECT_EQ(calls[1].effect, effect.record());
    EXPECT_EQ(calls[1].index, 1);
    EXPECT_EQ(calls[1].opt, 0.5f);
}

TEST(PluginLibraryTest, NoEffectForAHostWithoutAVersionOrWithoutACallback)
{
    RecordingHost host;
    host.answer(audioMasterVersion, 0);
    PluginLibrary library(VEK_PROBE_PLUGIN);
    EXPECT_EQ(library.createEffect(RecordingHost::callback), nullptr);
    EXPECT_EQ(library.createEffect(nullptr), nullptr);
}

TEST(PluginLibraryTest, ExportsOnlyTheEntryPoint)
{
    EXPECT_EQ(PluginLibrary::definedDynamicSymbols(VEK_PROBE_PLUGIN), std::vector<std::string>{"VSTPluginMain"});
}

TEST(PluginLibraryTest, AMissingLibrarySaysWhy)
{
    PluginLibrary library("/nonexistent/plugin.so");
    EXPECT_FALSE(library.isLoaded());
    EXPECT_FALSE(library.loadError().empty());
    EXPECT_EQ(library.createEffect(RecordingHost::callback), nullptr);
}

} // namespace
