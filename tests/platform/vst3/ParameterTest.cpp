/*
 * Checks that Parameter clamps its value, formats text and refuses text input. Also checks that
 * ParameterContainer keeps order, looks up by identifier, refuses duplicate identifiers and
 * releases its references.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/vst3/ParameterContainer.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

TEST(Parameter, HoldsItsValueToTheNormalisedRangeAndRefusesNaN)
{
    // Arguments are title, identifier, units, default and step count.
    Parameter parameter("Gain", 4, "dB", 0.25, 0);
    EXPECT_EQ(parameter.getNormalized(), 0.25);
    struct Case {
        double set;
        bool accepted;
        double held;
    } const cases[] = {{0.75, true, 0.75}, {-0.5, true, 0.0}, {1.5, true, 1.0}, {NAN, false, 1.0}, {1.0, true, 1.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(parameter.setNormalized(c.set), c.accepted) << c.set;
        EXPECT_EQ(parameter.getNormalized(), c.held) << c.set;
    }
}

TEST(Parameter, PlainValueTexts)
{
    // One step makes an on/off parameter, and a step count of 0 gives a continuous one.
    Parameter onOff("Power", 0, nullptr, 1.0, 1);
    Parameter continuous("-", 1, nullptr, 0.0, 0);
    struct Case {
        const Parameter& parameter;
        double value;
        const char* text;
    } const cases[] = {
        {onOff, 0.0, "Off"},        {onOff, 0.5, "Off"},         {onOff, 0.51, "On"}, {onOff, 1.0, "On"},
        {continuous, 0.0, "0.00"}, {continuous, 0.255, "0.26"}, {continuous, 1.0, "1.00"},
    };
    for (const Case& c : cases) {
        String128 text = "stale";
        // toString must overwrite the stale text in every case.
        c.parameter.toString(c.value, text);
        EXPECT_STREQ(text, c.text) << c.value;
    }
}

TEST(Parameter, CannotBeSetFromText)
{
    Parameter parameter("Power", 0, nullptr, 1.0, 1);
    ParamValue value = 0.3;
    // fromString refuses any text and leaves the value untouched.
    EXPECT_FALSE(parameter.fromString("Off", value));
    EXPECT_EQ(value, 0.3);
}

TEST(ParameterContainer, KeepsOrderFindsByIdentifierAndRefusesDuplicates)
{
    ParameterContainer container;
    Parameter* first = container.addParameter("First", nullptr, 1, 1.0, ParameterInfo::kCanAutomate, 7);
    Parameter* second = container.addParameter(new Parameter("Second", 3));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Identifier 7 is already taken, so this addition is refused with nullptr and the count stays
    // 2.
    EXPECT_EQ(container.addParameter(new Parameter("Again", 7)), nullptr);

    EXPECT_EQ(container.getParameterCount(), 2);
    EXPECT_EQ(container.getParameterByIndex(0), first);
    EXPECT_EQ(container.getParameterByIndex(1), second);
    EXPECT_EQ(container.getParameterByIndex(2), nullptr);
    EXPECT_EQ(container.getParameterByIndex(-1), nullptr);
    EXPECT_EQ(container.getParameter(7), first);
    EXPECT_EQ(container.getParameter(3), second);
    EXPECT_EQ(container.getParameter(4), nullptr);
    EXPECT_STREQ(first->getInfo().title, "First");
    EXPECT_EQ(first->getInfo().stepCount, 1);
    EXPECT_EQ(first->getNormalized(), 1.0);
}

// The plug-in adds its parameters in the order of their identifiers; a
// container added to in another order, or with gaps, finds them all the same.
TEST(ParameterContainer, FindsByIdentifierWhateverTheOrderOfAdding)
{
    ParameterContainer container;
    // Added out of identifier order, with a gap at 2 to 4, so lookup cannot rely on position.
    Parameter* one = container.addParameter(new Parameter("One", 1));
    Parameter* zero = container.addParameter(new Parameter("Zero", 0));
    Parameter* five = container.addParameter(new Parameter("Five", 5));
    const struct {
        ParamID tag;
        Parameter* found;
    } cases[] = {{0, zero}, {1, one}, {2, nullptr}, {5, five}, {3, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(container.getParameter(c.tag), c.found) << c.tag;
}

TEST(ParameterContainer, ReleasesItsReferencesWhenEmptied)
{
    ParameterContainer container;
    auto* parameter = new Parameter("Kept", 1);
    // An extra reference keeps the parameter alive after the container gives up its own.
    parameter->addRef();
    container.addParameter(parameter);
    EXPECT_EQ(parameter->getRefCount(), 2u);
    container.removeAll();
    // removeAll released exactly one reference, and identifier 1 no longer resolves.
    EXPECT_EQ(parameter->getRefCount(), 1u);
    EXPECT_EQ(container.getParameter(1), nullptr);
    parameter->release();
}
