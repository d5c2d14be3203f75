#pragma once

#include <array>
#include <memory>
#include <vector>

#include "editions/Edition.h"
#include "editor/EditGesture.h"
#include "editor/MainPanel.h"
#include "editor/StripEditorK84.h"
#include "editor/StripEditorTX9.h"
#include "editor/StripSeparator.h"
#include "editor/VEKPresetSystemEditor3.h"

class CChannelLabel;
class CInfo;

namespace VSTGUI {
class CTextLabel;
}

namespace Steinberg::Vst {

// The plug-in's editor: the strips of both channels, the main switch panel,
// the preset bar, the channel caption, a hover hint line and the about
// overlay. Every control change becomes an edit on the controller, inside
// the host gesture of each identifier it edits; every value and notice the
// controller sends is shown in the views. In the full
// edition the window widens when the TX14 or the 2x sections are switched
// on; the stereo edition has one fixed layout.
class TemplateEditor : public VEKPresetSystemEditor3 {
public:
    explicit TemplateEditor(EditController* controller);
    ~TemplateEditor() override;

    bool open(void* parent, const VSTGUI::PlatformType& platformType) override;
    void close() override;
    Steinberg::tresult attached(void* parent, Steinberg::FIDString type) override;
    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender, VSTGUI::IdStringPtr message) override;
    void valueChanged(VSTGUI::CControl* control) override;
    void controlBeginEdit(VSTGUI::CControl* control) override;
    void controlEndEdit(VSTGUI::CControl* control) override;
    void setParameter(ParamID id, ParamValue value) override;
    void beginNoticeBatch() override;
    void endNoticeBatch() override;

    void updateStripsView();
    void updateHintRects();

    // The panels and views, null while the editor is closed, and the layout
    // last applied.
    StripEditorTX9* getStripTX9(bool right) const { return right ? stripTX9R.get() : stripTX9L.get(); }
    StripEditorK84* getStripK84(bool right, bool secondary) const;
    StripSeparator* getSeparator() const { return separator.get(); }
    MainPanel* getMainPanel() const { return mainPanel.get(); }
    CChannelLabel* getCaption() const { return caption; }
    VSTGUI::CTextLabel* getHintLabel() const { return hintLabel; }
    CInfo* getInfoView() const { return infoView; }
    bool isInfoShown() const { return infoShown != 0; }
    int getCachedLayout() const { return cachedLayout; }

    // The full edition's window is widened by the preamplifier and secondary
    // sections; the stereo edition's stays at one size.
    static constexpr bool kFixedLayout = Edition::kIsStereo;
    static constexpr VSTGUI::CCoord kWidth = 394;
    static constexpr VSTGUI::CCoord kHeight = kFixedLayout ? 480 : 505;
    static constexpr const char* kDefaultHint = "Hover over a button for a hint.";

private:
    // The places a strip view can take, and the slots a layout shows from
    // left to right.
    enum Slot { kTX9L, kK84L, kK84L2, kSeparator, kTX9R, kK84R, kK84R2, kSlotCount };
    struct StripRow {
        int count;
        Slot slots[kSlotCount];
    };
    static constexpr int kNoHint = Edition::kNumParams;
    // A code no hover test finds, so that the next tick rewrites the hint.
    static constexpr int kStaleHint = -1;

    // Switch states and layouts: add a half and truncate.
    static int rounded(double value) { return static_cast<int>(value + 0.5); }

    // False when no window could be made on the parent.
    bool openFrame(void* parent, const VSTGUI::PlatformType& platformType);
    void addCaption();
    void addHintLabel();
    void createPanels();
    void createOverlay();
    void showCurrentValues();
    void deletePanels();
    // Every panel object, null ones included: in the order values reach
    // them, and with the main panel first, the order power and closing take.
    std::array<StripEditor*, 7> panels() const;
    std::array<StripEditor*, 7> panelsMainPanelFirst() const;

    // Layout.
    int currentLayout() const;
    void applyLayout(int layout);
    static const StripRow& rowOfLayout(int layout);
    StripEditor* panelIn(Slot slot) const;
    VSTGUI::CCoord placeStrips(const StripRow& row);
    void placeMainPanel(VSTGUI::CCoord width);
    void hideOverlay();
    void moveManualButton(VSTGUI::CCoord width);
    void moveHintLabel(int layout);
    void applySize(VSTGUI::CCoord width);
    void holdPreampImages();

    // Edits.
    static bool isPresetBarTag(int tag);
    void edit(ParamID id, ParamValue value);
    void includeFollower(ParamID id);
    void editKnob(VSTGUI::CControl* control, bool hasRing);
    void setPowerOn(int on);
    void showMidSide(ParamValue value);
    void toggleOverlay();

    // Hover hints.
    void onTimer();
    void rewriteHintOf(int resizeButton);
    int hoverCodeAt(const VSTGUI::CPoint& where) const;
    static std::vector<int> hoverOrder();
    VSTGUI::CView* hintedControl(int code) const;
    void leaveHover(int code);
    void enterHover(int code);
    void setHint(const char* text);

    CChannelLabel* caption = nullptr;
    std::unique_ptr<MainPanel> mainPanel;
    std::unique_ptr<StripEditorTX9> stripTX9L;
    std::unique_ptr<StripEditorTX9> stripTX9R;
    std::unique_ptr<StripEditorK84> stripK84L;
    std::unique_ptr<StripEditorK84> stripK84R;
    std::unique_ptr<StripEditorK84> stripK84L2;
    std::unique_ptr<StripEditorK84> stripK84R2;
    std::unique_ptr<StripSeparator> separator;
    CInfo* infoView = nullptr;
    int infoShown = 0;
    VSTGUI::CRect infoRect;
    int cachedLayout = -1;
    // A layout being applied, and notices from other threads being
    // delivered: a layout asked for meanwhile is made once they end.
    bool layingOut = false;
    bool inNoticeBatch = false;
    int hoverCode = kNoHint;
    int lastHintCode = kNoHint;
    VSTGUI::CPoint mouseLocation;
    // The hinted controls' codes in the order of the hover test, and their
    // rectangles in frame coordinates.
    const std::vector<int> hintCodes;
    std::vector<VSTGUI::CRect> hintRects;
    int tx14On = 0;
    int twoXOn = 0;
    VSTGUI::CTextLabel* hintLabel = nullptr;
    EditGesture gesture;
};

} // namespace Steinberg::Vst
