/*
 * Paints the editor backgrounds, the preset bar, the two main panel plates and three film strips
 * from shared pieces: brushed panels, bevelled ears with rack slots and handles, and the preset
 * bar. writeBackgrounds gives each image its own Painter and writes it under its id, and its
 * result is true only when every write succeeded. The editor backgrounds run the left ear down to
 * barTop and put the preset bar from there to the image's bottom.
 */
#include "tools/images/ImageSet.h"

#include "tools/images/KeyArt.h"

namespace {

// With the 89-wide panel image, the right ear starting at kPanelEarLeft is 89 - 58 = 31 wide.
constexpr double kEarWidth = 34;
constexpr double kPanelWidth = 89;
constexpr double kPanelEarLeft = 58;

// The channel switch's slot, its five positions and their names, in the
// switch's own coordinates.
constexpr double kSwitchSlotX = 10;
// Listed top to bottom: index i is switch position i and the channel switch film's frame i.
const char* const kMonitorNames[] = {"MID", "LEFT", "STEREO", "RIGHT", "SIDE"};

// Position 0 sits at y 10 and each next one 18 lower, so position 4 is at 82, inside a 92-high
// frame.
double switchPositionY(int position)
{
    return 10 + position * 18;
}

// A black, half-transparent copy drawn 2 lower serves as the shadow; the grip itself gets a
// metallic gradient across its 12-pixel width.
void handle(Painter& p, double cx, double top, double bottom)
{
    cairo_t* cr = p.context();
    p.roundedRect(cx - 6, top + 2, 12, bottom - top, 6);
    p.setColour(Palette::kBlack, 0.5);
    cairo_fill(cr);
    p.roundedRect(cx - 6, top, 12, bottom - top, 6);
    p.fillGradient(cx - 6, 0, cx + 6, 0, {{0, {0.42, 0.43, 0.45}}, {0.35, {0.90, 0.91, 0.92}}, {1, {0.30, 0.31, 0.33}}});
}

// A dark oval hole with a screw drawn slightly left of its centre.
void rackSlot(Painter& p, double cx, double cy)
{
    p.roundedRect(cx - 6, cy - 3.5, 12, 7, 3.5);
    p.setColour(Palette::kBlack, 0.85);
    cairo_fill(p.context());
    p.screw(cx - 1.5, cy, 2.6, 75);
}

} // namespace

// Slots sit 22 from the top and bottom, and the handle runs from 70 below the top to 70 above the
// bottom; the panel colours are lightened by a quarter and a fifth.
void ImageSet::leftEar(Painter& p, double height)
{
    p.brushedPanel(0, 0, kEarWidth, height, Palette::kPanelTop.scaled(1.25), Palette::kPanelBottom.scaled(1.2), 3);
    p.bevel(0, 0, kEarWidth, height, 2, 1.0);
    rackSlot(p, kEarWidth / 2, 22);
    rackSlot(p, kEarWidth / 2, height - 22);
    handle(p, kEarWidth / 2, 70, height - 70);
}

// Fills from x to the image's right edge, so the width follows the Painter: 31 on the 89-wide
// panels.
void ImageSet::rightEar(Painter& p, double x, double height)
{
    const double width = p.width() - x;
    p.brushedPanel(x, 0, width, height, Palette::kPanelTop.scaled(1.25), Palette::kPanelBottom.scaled(1.2), 5);
    p.bevel(x, 0, width, height, 2, 1.0);
    rackSlot(p, x + width / 2, 22);
    rackSlot(p, x + width / 2, height - 22);
    handle(p, x + width / 2, 70, height - 70);
}

void ImageSet::presetBar(Painter& p, double top, double width)
{
    cairo_t* cr = p.context();
    // Fills from top to the image's bottom: 18 high in the 505-high editor with barTop 487, and
    // all 16 in the preset bar image.
    const double height = p.height() - top;
    p.brushedPanel(0, top, width, height, Palette::kPanelDeep.scaled(1.4), Palette::kPanelDeep, 988);
    p.fillRect(0, top, width, 1, Palette::kBlack, 0.8);
    p.fillRect(0, top + 1, width, 1, Palette::kWhite, 0.06);
    // The preset name's display, lit from behind for its dark letters.
    p.roundedRect(138.5, top + 0.5, 117, 15, 2);
    p.setColour(Palette::kBlack, 0.9);
    cairo_fill(cr);
    // The lit face sits a pixel inside the black surround: 115 by 13 within 117 by 15.
    p.roundedRect(139.5, top + 1.5, 115, 13, 1.5);
    p.fillGradient(0, top + 1, 0, top + 15, {{0, {0.74, 0.82, 0.87}}, {0.5, Palette::kDisplay}, {1, {0.70, 0.78, 0.84}}});
    p.fillRect(139.5, top + 1.5, 115, 1, Palette::kBlack, 0.25);
    // The preset menu's button and the memory letters.
    KeyArt::barButton(p, 258, top + 1, 12, 12, 0);
    KeyArt::triangle(p, 264, top + 6.5, 3.2, 180, Palette::kLegend);
    p.text("A", 321.5, top + 8.5, 9, Palette::kLegendDim);
    p.text("B", 361, top + 8.5, 9, Palette::kLegendDim);
}

void ImageSet::editorBackground(Painter& p, double height, double barTop)
{
    p.brushedPanel(0, 0, p.width(), height, Palette::kPanelTop, Palette::kPanelBottom, 10007);
    leftEar(p, barTop);
    presetBar(p, barTop, p.width());
}

void ImageSet::mainPanelPlate(Painter& p, double height)
{
    p.brushedPanel(0, 0, kPanelEarLeft, height, Palette::kPanelTop, Palette::kPanelBottom, 22);
    p.bevel(0, 0, kPanelEarLeft, height, 2, 1.0);
    rightEar(p, kPanelEarLeft, height);
}

void ImageSet::powerSection(Painter& p, double lampTop, double switchTop)
{
    // Centred between 22 below lampTop and switchTop: for the main panel, (353 + 22 + 387) / 2 =
    // 381.
    p.engravedText("POWER", 27.5, (lampTop + 22 + switchTop) / 2, 7.5, Palette::kLegend);
    p.halo(27.5, switchTop + 38, 30, Palette::kBlack, 0.35);
}

bool ImageSet::writeBackgrounds()
{
    bool ok = true;

    Painter full(940, 505);
    editorBackground(full, 505, 487);
    ok &= write(10007, "editor_background", full);

    Painter stereo(394, 480);
    editorBackground(stereo, 480, 462);
    ok &= write(10107, "stereo_editor_background", stereo);

    Painter bar(394, 16);
    presetBar(bar, 0, 394);
    ok &= write(988, "preset_bar", bar);

    Painter panel(89, 487);
    mainPanelPlate(panel, 487);
    // Each key's legend is drawn 11 below its key's top.
    const struct {
        double top;
        const char* legend;
    } keys[] = {{12, "LINK"}, {49, "2x"}, {86, "TX14"}, {123, "MS"}, {286, "L OFF"}, {305, "R OFF"}};
    for (const auto& key : keys)
        panel.engravedText(key.legend, 27, key.top + 11, 9.5, Palette::kLegend);
    panel.text("\xE2\x94\x94 BOTH \xE2\x94\x98", 27, 337, 6.5, Palette::kLegendDim, true, 1.0, "DejaVu Sans Condensed");
    panel.engravedText("MONITOR", 29.5, 166, 6.5, Palette::kLegendDim);
    // The channel switch's slot and names, seen while the switch is unpowered.
    const double switchX = 6, switchY = 172;
    // The slot is 80 long from switchY + 6, at x switchX + kSwitchSlotX = 16, which places the
    // film's lever x of 10 at offset switchX.
    panel.roundedRect(switchX + kSwitchSlotX - 2.5, switchY + 6, 5, 80, 2.5);
    panel.setColour(Palette::kBlack, 0.85);
    cairo_fill(panel.context());
    for (int i = 0; i < 5; ++i)
        panel.text(kMonitorNames[i], switchX + 31, switchY + switchPositionY(i), 7.5, Palette::kLegendDim, true, 0.7);
    powerSection(panel, 353, 387);
    ok &= write(10022, "main_panel", panel);

    Painter stereoPanel(89, 462);
    mainPanelPlate(stereoPanel, 462);
    // Six dark grooves 12 apart, one group from y 24 and one from y 248.
    for (double y : {24.0, 248.0})
        for (int i = 0; i < 6; ++i) {
            stereoPanel.roundedRect(12, y + i * 12, 34, 5, 2.5);
            stereoPanel.setColour(Palette::kPanelDeep, 0.9);
            cairo_fill(stereoPanel.context());
        }
    powerSection(stereoPanel, 328, 362);
    ok &= write(10122, "stereo_main_panel", stereoPanel);

    // Frame n lights name n in amber and puts the lever at position n; five frames of 92 make a
    // 460-high strip.
    ok &= writeFilm(10019, "channel_switch", 47, 92, 5, [](Painter& p, int frame, double top) {
        for (int i = 0; i < 5; ++i) {
            const double y = top + switchPositionY(i);
            if (i == frame)
                p.glowText(kMonitorNames[i], 31, y, 7.5, Palette::kAmber);
            else
                p.text(kMonitorNames[i], 31, y, 7.5, Palette::kLegend, true, 0.85);
        }
        // The lever at the chosen position.
        const double y = top + switchPositionY(frame);
        p.halo(kSwitchSlotX, y + 1.5, 10, Palette::kBlack, 0.6);
        p.roundedRect(kSwitchSlotX - 7, y - 4, 14, 8, 2.5);
        p.fillGradient(0, y - 4, 0, y + 4, {{0, {0.93, 0.93, 0.94}}, {1, {0.45, 0.46, 0.48}}});
        // Three grip lines across the lever, 3 apart.
        for (double dx : {-3.0, 0.0, 3.0})
            p.fillRect(kSwitchSlotX + dx - 0.5, y - 2.5, 1, 5, Palette::kBlack, 0.35);
    });
    // For this film and the power switch, frame 1 passes true to the key art and frame 0 passes
    // false.
    ok &= writeFilm(10020, "panel_key", 44, 36, 2,
                    [](Painter& p, int frame, double top) { KeyArt::glassKey(p, 2, top + 1, 40, 20, frame == 1); });
    ok &= writeFilm(10018, "power_switch", 49, 76, 2, [](Painter& p, int frame, double top) {
        KeyArt::toggleSwitch(p, 0, top, 49, 76, frame == 1);
    });
    // Using &= lets every image still be attempted after one fails.
    return ok;
}
