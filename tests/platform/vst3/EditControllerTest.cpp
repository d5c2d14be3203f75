/*
 * Exercises EditControllerEx1 through a fixture that initializes a controller with no host context
 * and registers two parameters. The tests then check lookups by index and by identifier, edits
 * passed to a recording component handler, interface queries with their reference counts, knob
 * mode, units and terminate. The fixture owns one reference to the controller and drops it after
 * terminate. A test that queries interfaces must therefore release the extra references those
 * queries added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vst3/EditControllerEx1.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Component handler that stores each call as text in calls and answers kResultOk, so a test can
// compare the exact order of begin, perform, end and dirty; FObject does the reference counting.
class RecordingHandler : public FObject, public IComponentHandler {
public:
    tresult queryInterface(const FUID& interfaceId, void** obj) override { return FObject::queryInterface(interfaceId, obj); }
    uint32 addRef() override { return FObject::addRef(); }
    uint32 release() override { return FObject::release(); }

    tresult beginEdit(ParamID id) override { return record("begin " + std::to_string(id)); }
    tresult performEdit(ParamID id, ParamValue value) override
    {
        return record("perform " + std::to_string(id) + " " + std::to_string(value));
    }
    tresult endEdit(ParamID id) override { return record("end " + std::to_string(id)); }
    tresult setDirty(TBool state) override { return record("dirty " + std::to_string(state)); }

    std::vector<std::string> calls;

private:
    tresult record(std::string call)
    {
        calls.push_back(std::move(call));
        return kResultOk;
    }
};

struct ControllerFixture : ::testing::Test {
    ControllerFixture()
    {
        controller->initialize(nullptr);
        // Arguments are title, units, step count, default, flags and identifier: Power is
        // identifier 0 with one step, and Latency is identifier 59 and read-only.
        controller->getParameters().addParameter("Power", nullptr, 1, 1.0, ParameterInfo::kCanAutomate, 0);
        controller->getParameters().addParameter("Latency", "ms", 0, 0.0, ParameterInfo::kIsReadOnly, 59);
    }
    ~ControllerFixture() override
    {
        controller->terminate();
        controller->release();
    }

    // Subclass only to reach the protected parameters container from the fixture.
    struct Controller : EditControllerEx1 {
        ParameterContainer& getParameters() { return parameters; }
    };
    Controller* controller = new Controller;
};

} // namespace

TEST_F(ControllerFixture, AnswersValuesAndTextsByIdentifier)
{
    EXPECT_EQ(controller->getParameterCount(), 2);
    ParameterInfo info;
    // getParameterInfo takes an index, so index 1 is Latency, whose identifier is 59.
    ASSERT_EQ(controller->getParameterInfo(1, info), kResultOk);
    EXPECT_EQ(info.id, 59u);
    EXPECT_STREQ(info.units, "ms");
    EXPECT_EQ(controller->getParameterInfo(2, info), kResultFalse);

    EXPECT_EQ(controller->setParamNormalized(0, 0.25), kResultOk);
    EXPECT_EQ(controller->getParamNormalized(0), 0.25);
    // Identifier 58 is not registered, so setting it fails and reading it answers 0.0.
    EXPECT_EQ(controller->setParamNormalized(58, 0.25), kResultFalse);
    EXPECT_EQ(controller->getParamNormalized(58), 0.0);

    String128 text = "stale";
    // Power has one step, so 0.75 is shown as On and the stale text is overwritten.
    EXPECT_EQ(controller->getParamStringByValue(0, 0.75, text), kResultOk);
    EXPECT_STREQ(text, "On");
    EXPECT_EQ(controller->getParamStringByValue(58, 0.75, text), kResultFalse);
    // An unknown identifier still empties the text.
    EXPECT_STREQ(text, "");
    ParamValue value = 0.5;
    EXPECT_EQ(controller->getParamValueByString(0, "On", value), kResultFalse);
    EXPECT_EQ(value, 0.5);
}

TEST_F(ControllerFixture, EditsReachOnlyAComponentHandler)
{
    // With no handler set, every edit call fails.
    EXPECT_EQ(controller->beginEdit(0), kResultFalse);
    EXPECT_EQ(controller->performEdit(0, 0.5), kResultFalse);
    EXPECT_EQ(controller->endEdit(0), kResultFalse);
    EXPECT_EQ(controller->setDirty(true), kResultFalse);

    auto* handler = new RecordingHandler;
    controller->setComponentHandler(handler);
    EXPECT_EQ(controller->beginEdit(0), kResultOk);
    controller->performEdit(0, 0.5);
    controller->endEdit(0);
    controller->setDirty(true);
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"begin 0", "perform 0 0.500000", "end 0", "dirty 1"}));
    // The controller holds one reference to the handler while it is set, and gives it back when
    // the handler is cleared.
    EXPECT_EQ(handler->getRefCount(), 2u);
    controller->setComponentHandler(nullptr);
    EXPECT_EQ(handler->getRefCount(), 1u);
    handler->release();
}

TEST_F(ControllerFixture, OffersItsInterfacesAndUnits)
{
    void* face = nullptr;
    ASSERT_EQ(controller->queryInterface(IEditController::iid, &face), kResultOk);
    EXPECT_EQ(face, static_cast<IEditController*>(controller));
    ASSERT_EQ(controller->queryInterface(IUnitInfo::iid, &face), kResultOk);
    EXPECT_EQ(face, static_cast<IUnitInfo*>(controller));
    ASSERT_EQ(controller->queryInterface(IEditController2::iid, &face), kResultOk);
    auto* knobs = static_cast<IEditController2*>(face);
    EXPECT_EQ(knobs->setKnobMode(kLinearMode), kResultOk);
    EXPECT_EQ(controller->getKnobMode(), kLinearMode);
    EXPECT_EQ(knobs->setKnobMode(3), kResultFalse);
    EXPECT_EQ(controller->getKnobMode(), kLinearMode);
    // One reference comes from new and one from each of the three successful queries; the loop
    // gives back those three.
    EXPECT_EQ(controller->getRefCount(), 4u);
    for (int i = 0; i < 3; ++i)
        controller->release();

    EXPECT_TRUE(controller->addUnit(new Unit("Unit1", 1)));
    EXPECT_EQ(controller->getUnitCount(), 1);
    UnitInfo unit;
    ASSERT_EQ(controller->getUnitInfo(0, unit), kResultOk);
    EXPECT_EQ(unit.id, 1);
    EXPECT_EQ(unit.parentUnitId, kRootUnitId);
    EXPECT_EQ(unit.programListId, kNoProgramListId);
    EXPECT_STREQ(unit.name, "Unit1");
    EXPECT_EQ(controller->getUnitInfo(1, unit), kResultFalse);
    EXPECT_EQ(controller->createView("editor"), nullptr);
}

TEST_F(ControllerFixture, TerminateDropsTheParameters)
{
    // The fixture's destructor calls terminate again, so this test relies on a second terminate
    // being accepted.
    controller->terminate();
    EXPECT_EQ(controller->getParameterCount(), 0);
    EXPECT_EQ(controller->getParamNormalized(0), 0.0);
}
