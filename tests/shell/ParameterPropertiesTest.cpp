/*
 * Checks Velmarin::fillParameterProperties against a table of kinds per edition. For every index
 * it must answer only for a known kind, set that kind's flags and three step sizes, leave the
 * other fields as they were, and copy the name into label and its first seven characters into
 * shortLabel.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "editions/Edition.h"
#include "shell/ParameterProperties.h"

namespace {

// None marks the indices the function must refuse.
enum class Kind { None, Switch, Channel, Gain, HighPass };

struct KindTable {
    std::set<int> switches, channel, gains, highPass;

    // Sets are checked in this order, so an index listed twice takes the first kind; an index in
    // no set is None.
    Kind of(int id) const
    {
        if (switches.count(id))
            return Kind::Switch;
        if (channel.count(id))
            return Kind::Channel;
        if (gains.count(id))
            return Kind::Gain;
        return highPass.count(id) ? Kind::HighPass : Kind::None;
    }
};

// The kinds hosts see, by index, as the two editions announce them.
KindTable expectedKinds()
{
    // The two editions announce different indices; if constexpr picks the table at compile time.
    if constexpr (Edition::kIsStereo)
        return {{0, 2, 6, 8, 9, 10, 11, 12, 17, 23, 24, 26, 27, 28, 32, 33, 34, 35, 36, 37, 42, 45, 46, 47, 48, 57, 58},
                {25},
                {3, 5, 14, 16, 19, 29, 31, 39, 41, 44, 51, 52, 55, 56, 61, 62},
                {4, 30}};
    else
        return {{0, 1, 2, 4, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 34, 35, 40, 41, 42, 43, 52, 53},
                {3},
                {8, 9, 12, 13, 28, 29, 32, 33, 38, 39, 46, 47, 50, 51, 56, 57},
                {10, 11}};
}

TEST(ParameterPropertiesTest, EveryIndexGetsTheStepsOfItsKind)
{
    struct Expected {
        VstInt32 flags;
        float step, smallStep, largeStep;
    };
    const KindTable kinds = expectedKinds();
    // The range starts below zero and ends past every listed index, so out-of-range ids must be
    // refused too.
    for (int id = -2; id < 80; ++id) {
        VstParameterProperties properties;
        // Filling the struct with a fixed byte and keeping a copy shows any field written, even
        // when the call refuses.
        std::memset(&properties, 0x5a, sizeof(properties));
        const VstParameterProperties untouched = properties;
        const bool answered = Velmarin::fillParameterProperties(id, "LGainL", properties);
        const Kind kind = kinds.of(id);
        ASSERT_EQ(answered, kind != Kind::None) << id;
        if (kind == Kind::None) {
            EXPECT_EQ(std::memcmp(&properties, &untouched, sizeof(properties)), 0) << id;
            continue;
        }
        // Switches expect flags 5 and steps of 1; channel steps of 0.25; gains 1/32 with a small
        // step of 1/320; the high-pass 1/11.
        const Expected expected = kind == Kind::Switch    ? Expected{5, 1.0f, 1.0f, 1.0f}
                                  : kind == Kind::Channel ? Expected{4, 0.25f, 0.25f, 0.25f}
                                  : kind == Kind::Gain    ? Expected{4, 1.0f / 32, 1.0f / 320, 1.0f / 32}
                                                          : Expected{4, 1.0f / 11, 1.0f / 11, 1.0f / 11};
        EXPECT_EQ(properties.flags, expected.flags) << id;
        EXPECT_EQ(properties.stepFloat, expected.step) << id;
        EXPECT_EQ(properties.smallStepFloat, expected.smallStep) << id;
        EXPECT_EQ(properties.largeStepFloat, expected.largeStep) << id;
        // minInteger and displayIndex stand as samples of the fields the call must not touch.
        EXPECT_EQ(properties.minInteger, untouched.minInteger) << "fields beyond steps and labels stay as they were";
        EXPECT_EQ(properties.displayIndex, untouched.displayIndex);
    }
}

TEST(ParameterPropertiesTest, LabelIsTheNameAndShortLabelItsFirstSevenCharacters)
{
    VstParameterProperties properties{};
    // The name does not depend on the id: eight characters cut to seven for shortLabel, and an
    // empty name leaves both empty.
    ASSERT_TRUE(Velmarin::fillParameterProperties(Edition::kIdPower, "HGainL2x", properties));
    EXPECT_STREQ(properties.label, "HGainL2x");
    EXPECT_STREQ(properties.shortLabel, "HGainL2");
    ASSERT_TRUE(Velmarin::fillParameterProperties(Edition::kIdPower, "", properties));
    EXPECT_STREQ(properties.label, "");
    EXPECT_STREQ(properties.shortLabel, "");
}

} // namespace
