/*
 * Checks how setParameterVEK and updateExt spread parameter values over the processor's own
 * switches and its six strips. fingerprint reads every field a parameter can reach into a map from
 * names to values. changedBy compares that map before and after a single call on a fresh
 * processor, which gives the set of names one id touches. fullRoutes and stereoRoutes give the
 * expected set for each id in each edition, and any id missing from them must touch nothing. The
 * remaining tests check that values reach the strip setters unscaled, how switch values are
 * rounded, and which transformer and amplifier stages updateExt turns on.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "editions/Edition.h"
#include "engine/TemplateProcessor.h"

namespace {

using Velmarin::TemplateProcessor;
using Names = std::set<std::string>;

// Everything a parameter can reach, by name.
std::map<std::string, double> fingerprint(const TemplateProcessor& p)
{
    // Values of every type are stored as double so that one map can hold them all. The names use
    // the "strip.field" form that on() builds, so expected and actual sets can be compared
    // directly.
    std::map<std::string, double> f = {
        {"power", p.power},         {"ch1On", p.ch1On},       {"ch2On", p.ch2On},
        {"channelMode", p.channelMode}, {"msOn", p.msOn},     {"preampOn", p.preampOn},
        {"secondaryOn", p.secondaryOn}, {"trfoDs", p.trfoDs}, {"ampDsb", p.ampDsb},
    };
    const std::pair<const char*, const StripProcessorTX9*> preamps[] = {{"preampL", &p.preampL}, {"preampR", &p.preampR}};
    // The high-pass filter is read through hpf.status, so the test sees only its status field.
    for (const auto& [name, s] : preamps) {
        const std::string n = name;
        f[n + ".driveDest"] = s->driveDest;
        f[n + ".outputDest"] = s->outputDest;
        f[n + ".hpf"] = s->hpf.status;
        f[n + ".on28k"] = s->on28k;
        f[n + ".flipPending"] = s->flipPending;
    }
    const std::pair<const char*, const StripProcessorK84*> equalisers[] = {
        {"primaryL", &p.primaryL}, {"primaryR", &p.primaryR}, {"secondaryL", &p.secondaryL}, {"secondaryR", &p.secondaryR}};
    // Each of the four equaliser strips contributes the same fifteen fields under its own prefix.
    for (const auto& [name, s] : equalisers) {
        const std::string n = name;
        f[n + ".process"] = s->process;
        f[n + ".lowType"] = s->lowType;
        f[n + ".lowOn"] = s->lowOn;
        f[n + ".lowFreq"] = s->lowFreq;
        f[n + ".lowGain"] = s->lowGain;
        f[n + ".midOn"] = s->midOn;
        f[n + ".midFreq"] = s->midFreq;
        f[n + ".midGain"] = s->midGain;
        f[n + ".highType"] = s->highType;
        f[n + ".highOn"] = s->highOn;
        f[n + ".highFreq"] = s->highFreq;
        f[n + ".highGain"] = s->highGain;
        f[n + ".trafoInOn"] = s->trafoInOn;
        f[n + ".trafoOutOn"] = s->trafoOutOn;
        f[n + ".ampOn"] = s->ampOn;
    }
    return f;
}

// A fresh processor is used for each id, so the set holds the effect of one call only. A call that
// writes a field's current value shows no change, which is why the routing test passes each id the
// opposite of its starting state.
Names changedBy(long id, float value)
{
    TemplateProcessor p;
    const auto before = fingerprint(p);
    p.setParameterVEK(id, value);
    Names changed;
    for (const auto& [name, v] : fingerprint(p))
        if (v != before.at(name))
            changed.insert(name);
    return changed;
}

// on() builds every strip and field pair. For example, on({"preampL", "preampR"}, {"hpf"}) gives
// {"preampL.hpf", "preampR.hpf"}.
Names on(std::initializer_list<const char*> strips, std::initializer_list<const char*> fields)
{
    Names names;
    for (const char* strip : strips)
        for (const char* field : fields)
            names.insert(std::string(strip) + "." + field);
    return names;
}

// with() adds top-level names, such as a switch, to a set of strip fields. It works on a copy, so
// the set passed in is never changed.
Names with(Names names, std::initializer_list<const char*> more)
{
    names.insert(more.begin(), more.end());
    return names;
}

// The equaliser parameters of one section, channel by channel.
void addEqualiserRows(std::map<long, Names>& rows, const char* strip, const long (&ids)[9])
{
    const std::initializer_list<const char*> fields[] = {
        {"process"}, {"lowType"}, {"lowOn", "lowFreq"}, {"lowGain"}, {"midOn", "midFreq"},
        {"midGain"}, {"highType"}, {"highOn", "highFreq"}, {"highGain"}};
    for (int i = 0; i < 9; ++i)
        rows[ids[i]] = on({strip}, fields[i]);
}

std::map<long, Names> fullRoutes()
{
    using namespace Edition;
    // In the full edition each left or right id reaches only its own channel's strip. kId2x sets
    // secondaryOn and the trafoOutOn field of all four equaliser strips. The transformer and
    // amplifier ids set only their shared switch, because the preamplifier section starts off.
    std::map<long, Names> rows = {
        {kIdPower, {"power"}},
        {kIdBpsCh1, {"ch1On"}},
        {kIdBpsCh2, {"ch2On"}},
        {kIdChannel, {"channelMode"}},
        {kIdMS, {"msOn"}},
        {kIdTX14, {"preampOn"}},
        // The output transformer stage moves to the secondary strips.
        {kId2x, with(on({"primaryL", "primaryR", "secondaryL", "secondaryR"}, {"trafoOutOn"}), {"secondaryOn"})},
        {kIdDriveL, on({"preampL"}, {"driveDest"})},
        {kIdDriveR, on({"preampR"}, {"driveDest"})},
        {kIdHpfL, on({"preampL"}, {"hpf"})},
        {kIdHpfR, on({"preampR"}, {"hpf"})},
        {kIdOutputL, on({"preampL"}, {"outputDest"})},
        {kIdOutputR, on({"preampR"}, {"outputDest"})},
        {kId28kL, on({"preampL"}, {"on28k"})},
        {kId28kR, on({"preampR"}, {"on28k"})},
        {kIdPhaseL, on({"preampL"}, {"flipPending"})},
        {kIdPhaseR, on({"preampR"}, {"flipPending"})},
        // With the preamplifier section off the two switches wait.
        {kIdTrfoDsL, {"trfoDs"}},
        {kIdTrfoDsR, {"trfoDs"}},
        {kIdAmpDsbL, {"ampDsb"}},
        {kIdAmpDsbR, {"ampDsb"}},
    };
    // The secondary pair uses the separate L2 and R2 ids, so its equaliser can be set apart from
    // the primary pair.
    addEqualiserRows(rows, "primaryL", {kIdProcL, kIdLShelfL, kIdLFreqL, kIdLGainL, kIdMFreqL, kIdMGainL, kIdHShelfL, kIdHFreqL, kIdHGainL});
    addEqualiserRows(rows, "primaryR", {kIdProcR, kIdLShelfR, kIdLFreqR, kIdLGainR, kIdMFreqR, kIdMGainR, kIdHShelfR, kIdHFreqR, kIdHGainR});
    addEqualiserRows(rows, "secondaryL", {kIdProcL2, kIdLShlfL2, kIdLFreqL2, kIdLGainL2, kIdMFreqL2, kIdMGainL2, kIdHShlfL2, kIdHFreqL2, kIdHGainL2});
    addEqualiserRows(rows, "secondaryR", {kIdProcR2, kIdLShlfR2, kIdLFreqR2, kIdLGainR2, kIdMFreqR2, kIdMGainR2, kIdHShlfR2, kIdHFreqR2, kIdHGainR2});
    return rows;
}

// In the stereo edition each left id sets both the left and the right strip. Right-channel ids are
// absent, so they must touch nothing, except the transformer and amplifier ids, which act like
// their left partners.
std::map<long, Names> stereoRoutes()
{
    using namespace Edition;
    // Equaliser ids reach only the primary strips, while the secondary strips are reached only
    // through ampOn.
    const auto both = [](std::initializer_list<const char*> fields) { return on({"primaryL", "primaryR"}, fields); };
    const auto preamps = [](std::initializer_list<const char*> fields) { return on({"preampL", "preampR"}, fields); };
    // The preamplifier section is always on, so both switches act at once.
    const Names transformers = with(both({"trafoInOn", "trafoOutOn"}), {"trfoDs"});
    const Names amplifiers = with(on({"primaryL", "primaryR", "secondaryL", "secondaryR"}, {"ampOn"}), {"ampDsb"});
    return {
        {kIdPower, {"power"}},
        {kIdDriveL, preamps({"driveDest"})},
        {kIdHpfL, preamps({"hpf"})},
        {kIdOutputL, preamps({"outputDest"})},
        {kId28kL, preamps({"on28k"})},
        {kIdPhaseL, preamps({"flipPending"})},
        {kIdTrfoDsL, transformers},
        {kIdTrfoDsR, transformers},
        {kIdAmpDsbL, amplifiers},
        {kIdAmpDsbR, amplifiers},
        {kIdProcL, both({"process"})},
        {kIdLShelfL, both({"lowType"})},
        {kIdLFreqL, both({"lowOn", "lowFreq"})},
        {kIdLGainL, both({"lowGain"})},
        {kIdMFreqL, both({"midOn", "midFreq"})},
        {kIdMGainL, both({"midGain"})},
        {kIdHShelfL, both({"highType"})},
        {kIdHFreqL, both({"highOn", "highFreq"})},
        {kIdHGainL, both({"highGain"})},
    };
}

// Each id reaches exactly its switch or its strip setters, and every other
// id, including those of notices and those above the table, reaches nothing.
TEST(TemplateProcessorRouting, EveryIdReachesExactlyItsTargets)
{
    // The range starts at -2 and ends two past kParamQueueSize, so negative ids and ids beyond the
    // queue are tried as well.
    const std::map<long, Names> routes = Edition::kIsStereo ? stereoRoutes() : fullRoutes();
    for (long id = -2; id < Edition::kParamQueueSize + 3; ++id) {
        // Power and the process switches start on; everything else starts off.
        const bool startsOn = id == Edition::kIdPower || id == Edition::kIdProcL || id == Edition::kIdProcR ||
                              id == Edition::kIdProcL2 || id == Edition::kIdProcR2;
        const auto row = routes.find(id);
        // The value is 0 for ids that start on and 1 for the rest, so every id moves its field
        // away from the starting value.
        EXPECT_EQ(row == routes.end() ? Names{} : row->second, changedBy(id, startsOn ? 0.0f : 1.0f)) << id;
    }
}

// Standalone strips receive the same value through their own setters. Equal results show that
// setParameterVEK passes the value through without scaling it, and 0.7371 lies on no switch step.
TEST(TemplateProcessorRouting, StripSettersReceiveTheValueUnchanged)
{
    TemplateProcessor p;
    StripProcessorTX9 preamp;
    StripProcessorK84 equaliser;
    const float v = 0.7371f;
    p.setParameterVEK(Edition::kIdDriveL, v);
    p.setParameterVEK(Edition::kIdOutputL, v);
    p.setParameterVEK(Edition::kIdLGainL, v);
    p.setParameterVEK(Edition::kIdHFreqL, v);
    preamp.setDrive(v);
    preamp.setOutput(v);
    equaliser.setLowGain(v);
    equaliser.setHighFreq(v);
    EXPECT_EQ(preamp.driveDest, p.preampL.driveDest);
    EXPECT_EQ(preamp.outputDest, p.preampL.outputDest);
    EXPECT_EQ(equaliser.lowGain, p.primaryL.lowGain);
    EXPECT_EQ(equaliser.highFreq, p.primaryL.highFreq);
}

// The bypass switches are inverted, with 1.0 turning a channel off. At 0.49 the value rounds to 0
// and the channel stays on, while 0.5 rounds to 1 and turns it off. The channel mode is value×4
// rounded half up: 0.124 gives 0.496 and mode 0, while 0.125 gives 0.5 and mode 1.
TEST(TemplateProcessorRouting, SwitchesRoundHalfUp)
{
    if (Edition::kIsStereo)
        GTEST_SKIP() << "the stereo edition routes no channel or monitor switch";
    const struct {
        long id;
        float value;
        // A pointer to a member lets one table check several different int32_t fields.
        int32_t TemplateProcessor::*member;
        int32_t expected;
    } cases[] = {
        {Edition::kIdBpsCh1, 1.0f, &TemplateProcessor::ch1On, 0},
        {Edition::kIdBpsCh1, 0.49f, &TemplateProcessor::ch1On, 1},
        {Edition::kIdBpsCh2, 0.5f, &TemplateProcessor::ch2On, 0},
        {Edition::kIdChannel, 0.0f, &TemplateProcessor::channelMode, 0},
        {Edition::kIdChannel, 0.124f, &TemplateProcessor::channelMode, 0},
        {Edition::kIdChannel, 0.125f, &TemplateProcessor::channelMode, 1},
        {Edition::kIdChannel, 0.25f, &TemplateProcessor::channelMode, 1},
        {Edition::kIdChannel, 0.5f, &TemplateProcessor::channelMode, 2},
        {Edition::kIdChannel, 0.75f, &TemplateProcessor::channelMode, 3},
        {Edition::kIdChannel, 1.0f, &TemplateProcessor::channelMode, 4},
        {Edition::kIdMS, 0.5f, &TemplateProcessor::msOn, 1},
        {Edition::kIdPower, 0.49f, &TemplateProcessor::power, 0},
    };
    for (const auto& c : cases) {
        TemplateProcessor p;
        p.setParameterVEK(c.id, c.value);
        EXPECT_EQ(c.expected, p.*c.member) << c.id << " " << c.value;
    }

    // Both transformer ids write one switch: the later one wins.
    TemplateProcessor p;
    p.setParameterVEK(Edition::kIdTrfoDsL, 1.0f);
    p.setParameterVEK(Edition::kIdTrfoDsR, 0.0f);
    EXPECT_EQ(0, p.trfoDs);
}

// The section switches decide which equaliser strips' transformer stages
// work; with the preamplifier section on, its two disable switches act.
TEST(TemplateProcessorRouting, SectionRoutingOfTransformerAndAmplifierStages)
{
    // kOn and kOff are fixed states. A kT stage works only while trfoDs is 0, and a kA stage only
    // while ampDsb is 0. With the preamplifier on, the disable switches act. With it off, every
    // stage listed as on stays on. The secondary input transformer is off in every row.
    enum Stage { kOn, kOff, kT, kA };
    const struct {
        int preamp, secondary;
        Stage primaryIn, primaryOut, secondaryIn, secondaryOut, amplifiers;
    } rows[] = {
        {1, 1, kT, kOff, kOff, kT, kA},
        {1, 0, kT, kT, kOff, kOff, kA},
        {0, 1, kOn, kOff, kOff, kOn, kOn},
        {0, 0, kOn, kOn, kOff, kOff, kOn},
    };
    for (const auto& row : rows) {
        for (int t : {0, 1}) {
            for (int a : {0, 1}) {
                // The trace prints the preamp, secondary, trfoDs and ampDsb values as four digits,
                // so "1101" names one failing combination.
                SCOPED_TRACE(::testing::Message() << row.preamp << row.secondary << t << a);
                TemplateProcessor p;
                p.preampOn = row.preamp;
                p.secondaryOn = row.secondary;
                p.trfoDs = t;
                p.ampDsb = a;
                // The fields are written directly, bypassing setParameterVEK, so updateExt has to
                // be called to spread them to the strips.
                p.updateExt();
                const auto working = [&](Stage s) { return s == kOn ? 1 : s == kOff ? 0 : s == kT ? 1 - t : 1 - a; };
                for (const StripProcessorK84* s : {&p.primaryL, &p.primaryR}) {
                    EXPECT_EQ(working(row.primaryIn), s->trafoInOn);
                    EXPECT_EQ(working(row.primaryOut), s->trafoOutOn);
                }
                for (const StripProcessorK84* s : {&p.secondaryL, &p.secondaryR}) {
                    EXPECT_EQ(working(row.secondaryIn), s->trafoInOn);
                    EXPECT_EQ(working(row.secondaryOut), s->trafoOutOn);
                }
                for (const StripProcessorK84* s : {&p.primaryL, &p.primaryR, &p.secondaryL, &p.secondaryR})
                    EXPECT_EQ(working(row.amplifiers), s->ampOn);
            }
        }
    }
}

} // namespace
