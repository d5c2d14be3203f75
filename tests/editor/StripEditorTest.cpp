/*
 * Runs every kind of panel (plain strip, TX9, K84, separator and main panel) through the same
 * open, close and reopen life as a value-parameterised suite. Each kPanelKinds row holds a factory
 * that builds the panel with the frame's log as listener, plus the size, image resource and
 * background the opened container must have. The PanelLife fixture builds one panel per case and
 * closes it in TearDown, so the cases may close it themselves first and rely on a further close
 * doing nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "StripViewHarness.h"
#include "editor/MainPanel.h"
#include "editor/StripEditorK84.h"
#include "editor/StripEditorTX9.h"
#include "editor/StripSeparator.h"

using namespace VSTGUI;
using namespace Edition;

namespace {

// name labels the test instance; make builds the panel unopened; size is its container rectangle
// at the origin; image is the bitmap resource id, 0 for none; background is the container's
// colour.
struct PanelKind {
    const char* name;
    std::function<StripEditor*(CControlListener*)> make;
    CRect size;
    int image;
    CColor background;
};

// The test list names the kind rather than dumping the row's bytes.
void PrintTo(const PanelKind& kind, std::ostream* os)
{
    *os << kind.name;
}

// The main panel's height differs between editions, so its row depends on the compile-time edition
// flag.
const CCoord kMainPanelHeight = kIsStereo ? 462 : 487;

// Every strip-shaped kind is 125 by 448 and the separator is 13 wide; the plain StripEditor has no
// background image, which imageOf reports as 0.
const PanelKind kPanelKinds[] = {
    {"PlainStrip", [](CControlListener* l) { return new StripEditor(l); }, CRect(0, 0, 125, 448), 0, kGreyCColor},
    {"TX9", [](CControlListener* l) { return new StripEditorTX9(l, kIdDriveL); }, CRect(0, 0, 125, 448), 10009,
     kGreyCColor},
    {"K84", [](CControlListener* l) { return new StripEditorK84(l, kIdProcL); }, CRect(0, 0, 125, 448), 10000,
     kGreyCColor},
    {"Separator", [](CControlListener* l) { return new StripSeparator(l); }, CRect(0, 0, 13, 448), 10024,
     kTransparentCColor},
    {"MainPanel", [](CControlListener* l) { return new MainPanel(l); }, CRect(0, 0, 89, kMainPanelHeight),
     kIsStereo ? 10122 : 10022, kTransparentCColor},
};

// Every kind of panel goes through the same life in the frame.
class PanelLife : public ::testing::TestWithParam<PanelKind> {
protected:
    // TearDown closes again even after a case has closed the panel, which exercises a close on an
    // already closed panel.
    void TearDown() override { panel->close(); }

    std::string placedAt(const CPoint& position) const
    {
        CRect rect = GetParam().size;
        // CRect::offset moves the rectangle in place and returns it; for example, a strip of
        // 0,0,125,448 placed at (167, 7) reads "(167, 7, 292, 455)".
        return rectText(rect.offset(position.x, position.y));
    }

    StripFrame f;
    // Declared after f, so the log exists before the panel is built with it. Members are destroyed
    // in reverse order, so the panel is deleted while the frame is still alive.
    std::unique_ptr<StripEditor> panel{GetParam().make(&f.log)};
};

} // namespace

TEST_P(PanelLife, OpensOneContainerAtItsPositionAndRefusesASecondOpen)
{
    // The constructor alone must not create the container; views appear only on open.
    EXPECT_EQ(nullptr, panel->getContainer()) << "construction makes no view";

    ASSERT_TRUE(panel->open(f.frame, CPoint(167, 7)));
    CViewContainer* container = panel->getContainer();
    ASSERT_NE(nullptr, container);
    EXPECT_EQ(1, f.frame->getNbViews());
    EXPECT_EQ(container, f.frame->getView(0));
    EXPECT_EQ(placedAt(CPoint(167, 7)), rectText(container->getViewSize()));
    EXPECT_EQ(GetParam().image, imageOf(container));
    EXPECT_TRUE(GetParam().background == container->getBackgroundColor());

    // A second open into the same frame fails and leaves the first container in place. An open
    // with a null frame also fails while the panel is open.
    EXPECT_FALSE(panel->open(f.frame, CPoint(42, 7)));
    EXPECT_FALSE(panel->open(nullptr, CPoint(42, 7)));
    EXPECT_EQ(1, f.frame->getNbViews());
    EXPECT_EQ(container, panel->getContainer());
    // The frame remembered is the one from the successful open, not from the failed ones.
    EXPECT_EQ(f.frame, panel->getFrame());
}

TEST_P(PanelLife, ClosesBackToNothingAndReopensWhereverItIsPlaced)
{
    ASSERT_TRUE(panel->open(f.frame, CPoint(42, 7)));
    // Recorded before the close, so the reopen can be compared against the very same layout line
    // by line.
    const std::vector<std::string> controls = controlsOf(*panel);

    panel->close();
    EXPECT_EQ(nullptr, panel->getContainer());
    EXPECT_EQ(0, f.frame->getNbViews());
    // A second close, and then value and power changes with no container, must all be harmless
    // no-ops.
    panel->close();
    panel->setParameter(kIdPower, 1.0);
    panel->setPowerOn(1);

    // Reopened at (430, 7) rather than the first position, so the container rectangle must follow
    // the new position.
    ASSERT_TRUE(panel->open(f.frame, CPoint(430, 7)));
    EXPECT_EQ(1, f.frame->getNbViews());
    EXPECT_EQ(placedAt(CPoint(430, 7)), rectText(panel->getContainer()->getViewSize()));
    EXPECT_EQ(controls, controlsOf(*panel)) << "the same controls, built afresh";
}

TEST_P(PanelLife, OpensNothingWithoutAFrame)
{
    ASSERT_TRUE(panel->open(f.frame, CPoint(42, 7)));
    panel->close();

    // A null frame on an already closed panel fails as well, and also clears the frame kept from
    // the earlier open.
    EXPECT_FALSE(panel->open(nullptr, CPoint(42, 7)));
    EXPECT_EQ(nullptr, panel->getFrame()) << "the frame it was last opened in is forgotten";
    EXPECT_EQ(nullptr, panel->getContainer());
    // Close and setParameter must still be harmless once the frame has been forgotten.
    panel->close();
    panel->setParameter(kIdPower, 1.0);
}

// The fourth argument names each instance after its kind, e.g.
// StripEditor/PanelLife.OpensNothingWithoutAFrame/TX9, instead of a numeric index.
INSTANTIATE_TEST_SUITE_P(StripEditor, PanelLife, ::testing::ValuesIn(kPanelKinds),
                         [](const ::testing::TestParamInfo<PanelKind>& info) { return info.param.name; });
