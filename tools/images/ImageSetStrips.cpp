/*
 * Draws the fixed strip backgrounds (equaliser, blank, preamp, separator) as single images, the
 * moving parts (knobs, lamp, keys) as multi-frame films, and amber label overlays. Knob angles
 * come straight from the label rectangles in KnobLabelLayout. That way bandAngle and highPassAngle
 * serve both the printed tick marks and the knob films that must point at them. Frequency texts
 * are formatted from the engine's tables by frequencyLabel, and the static_asserts keep each table
 * the same length as its label layout. writeStrips runs every write and returns false if any
 * failed.
 */
#include "tools/images/ImageSet.h"

#include <cmath>
#include <string>

#include "editor/KnobLabelLayout.h"
#include "engine/FrequencyTables.h"
#include "tools/images/KeyArt.h"
#include "tools/images/KnobArt.h"

using KnobLabelLayout::LabelRect;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The labels print the very tables the strips use and the host's value texts
// show, one label per entry.
static_assert(KnobLabelLayout::kBandPositions == kBandFreqCount);
static_assert(KnobLabelLayout::kHighPassPositions == kHighPassFreqCount);

// Knob centres in the knobs' own coordinates.
constexpr double kBandCentreX = 60.5, kBandCentreY = 47.5;
// The high-pass knob area is square, so one value serves as both centre coordinates.
constexpr double kHighPassCentre = 56;
// Band knob controls in the equaliser strip, and the preamplifier knobs.
constexpr double kBandTops[] = {36, 138, 240};
// Strip-relative x offsets that move the knobs' own layout coordinates onto the strip plate.
constexpr double kStripKnobX = 2;
constexpr double kPreampKnobX = 7, kDriveTop = 29, kHighPassTop = 128, kOutputTop = 230;
constexpr double kLabelSize = 8;

// A frequency as the knobs print it: "Off" for the off entry, whole hertz
// below 1 kHz, above it the kilohertz with the "k" as decimal point ("17k5").
std::string frequencyLabel(double hz)
{
    if (hz <= 0)
        return "Off";
    // Rounding comes first, so 999.6 becomes 1000 and prints "1k".
    const long rounded = std::lround(hz);
    if (rounded < 1000)
        return std::to_string(rounded);
    // Adding 1000 and dropping the first digit keeps the remainder's leading zeros. 17500 gives
    // "1500", then "500", trimmed to "5", so "17k5". 1050 gives "05", so "1k05". 2000 trims to
    // empty, so "2k".
    std::string fraction = std::to_string(1000 + rounded % 1000).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return std::to_string(rounded / 1000) + "k" + fraction;
}

// Returns the angle of a label rectangle's centre around (cx, cy) in degrees, measured from
// straight up and growing clockwise in screen coordinates, where y grows downward. A label
// directly above gives 0, one directly right gives 90 and one directly left gives -90.
double labelAngle(const LabelRect& r, double cx, double cy)
{
    const double x = (r.left + r.right) / 2.0 - cx;
    const double y = (r.top + r.bottom) / 2.0 - cy;
    return std::atan2(x, -y) * 180 / kPi;
}

// Moves angles below -5 up by a full turn, so the positions run as one increasing sequence
// clockwise from just left of the top; -100 becomes 260. This lets band_ring average neighbours:
// 170 and -170 would average to 0, while 170 and 190 give 180.
double unwrap(double angle)
{
    return angle < -5 ? angle + 360 : angle;
}

// Spreads frames evenly over a 270-degree sweep from -135 to +135. frames must be at least 2,
// since the span is divided by frames - 1. With 17 frames the step is 16.875 degrees; with 5 it is
// 67.5, so the five scale numbers land on every fourth of the seventeen ticks.
double largeKnobAngle(int frame, int frames)
{
    return -135 + 270.0 * frame / (frames - 1);
}

// Sinks a recessed well under a knob: a radial gradient from 35% to 60% black, its inner circle
// raised 3 pixels so the top edge looks deeper, then a faint white rim half a pixel outside.
// Destroying the pattern after the fill is fine because the context keeps its own reference to its
// source.
void wellAround(Painter& p, double cx, double cy, double radius)
{
    cairo_t* cr = p.context();
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_pattern_t* well = cairo_pattern_create_radial(cx, cy - 3, radius * 0.6, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(well, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(well, 1, 0, 0, 0, 0.6);
    cairo_set_source(cr, well);
    cairo_fill(cr);
    cairo_pattern_destroy(well);
    cairo_arc(cr, cx, cy, radius + 0.5, 0, 2 * kPi);
    cairo_set_line_width(cr, 1);
    p.setColour(Palette::kWhite, 0.08);
    cairo_stroke(cr);
}

} // namespace

// Angle of band position 0 to kBandPositions - 1, taken from where its label sits around the band
// knob centre in the knob's own coordinates.
double ImageSet::bandAngle(int position)
{
    return unwrap(labelAngle(KnobLabelLayout::kBandLabels[position], kBandCentreX, kBandCentreY));
}

double ImageSet::highPassAngle(int position)
{
    return unwrap(labelAngle(KnobLabelLayout::kHighPassLabels[position], kHighPassCentre, kHighPassCentre));
}

// Paints the brushed, bevelled plate with a screw 7 pixels in from each corner, each screw turned
// by 20 + x + y so no two corners match. A null title skips both title and subtitle, as the blank
// strip does.
void ImageSet::stripPlate(Painter& p, const char* title, const char* subtitle, unsigned seed)
{
    p.brushedPanel(0, 0, p.width(), p.height(), Palette::kPanelTop, Palette::kPanelBottom, seed);
    p.bevel(0, 0, p.width(), p.height(), 2, 1.0);
    for (double x : {7.0, p.width() - 7.0})
        for (double y : {7.0, p.height() - 7.0})
            p.screw(x, y, 2.8, 20 + x + y);
    if (title) {
        p.engravedText(title, p.width() / 2.0, 13, 15, Palette::kLegend);
        p.text(subtitle, p.width() / 2.0, 26, 6.5, Palette::kLegendDim, true);
    }
}

// Ticks and labels use the knob film's own layout coordinates shifted by kStripKnobX and top, so
// the printed positions line up with where bandAngle points. Ticks run from radius 35.5 to 38,
// just outside the 34-pixel well. frequencies must hold kBandPositions entries.
void ImageSet::bandKnobArea(Painter& p, double top, const char* name, const double* frequencies)
{
    const double cx = kStripKnobX + kBandCentreX, cy = top + kBandCentreY;
    wellAround(p, cx, cy, 34);
    for (int i = 0; i < KnobLabelLayout::kBandPositions; ++i) {
        const LabelRect& r = KnobLabelLayout::kBandLabels[i];
        p.radialLine(cx, cy, 35.5, 38, bandAngle(i), 1, Palette::kLegendDim, 0.7);
        p.text(frequencyLabel(frequencies[i]), kStripKnobX + (r.left + r.right) / 2.0,
               top + (r.top + r.bottom) / 2.0, kLabelSize, Palette::kLegendDim);
    }
    p.engravedText(name, kStripKnobX + 13, top + 8, 10, Palette::kLegend);
}

// Same scheme as bandKnobArea for the high-pass selector, offset by kPreampKnobX and reading the
// high-pass table.
void ImageSet::highPassArea(Painter& p, double top)
{
    const double cx = kPreampKnobX + kHighPassCentre, cy = top + kHighPassCentre;
    wellAround(p, cx, cy, 33);
    for (int i = 0; i < KnobLabelLayout::kHighPassPositions; ++i) {
        const LabelRect& r = KnobLabelLayout::kHighPassLabels[i];
        p.radialLine(cx, cy, 34.5, 37, highPassAngle(i), 1, Palette::kLegendDim, 0.7);
        p.text(frequencyLabel(highPassFreqTX09Arr[i]), kPreampKnobX + (r.left + r.right) / 2.0,
               top + (r.top + r.bottom) / 2.0, kLabelSize, Palette::kLegendDim);
    }
    p.engravedText("HPF", 14, top + 2, 8, Palette::kLegend);
}

void ImageSet::largeKnobScale(Painter& p, double cx, double cy, const char* name, double nameY)
{
    wellAround(p, cx, cy, 35);
    // Seventeen ticks over the sweep, every fourth longer and bolder; ticks 0, 4, 8, 12 and 16
    // fall on the five numbers drawn below.
    for (int i = 0; i <= 16; ++i) {
        const double angle = largeKnobAngle(i, 17);
        const bool major = i % 4 == 0;
        p.radialLine(cx, cy, 37, major ? 41.5 : 39.5, angle, major ? 1.3 : 0.8, Palette::kLegendDim,
                     major ? 0.95 : 0.6);
    }
    const char* scale[] = {"-16", "-8", "0", "+8", "+16"};
    for (int i = 0; i < 5; ++i) {
        const double angle = largeKnobAngle(i, 5);
        // The numbers sit 48 pixels out horizontally and 47 vertically from the centre.
        p.text(scale[i], Painter::x(cx, 48, angle), Painter::y(cy, 47, angle), 7.5, Palette::kLegendDim);
    }
    p.engravedText(name, cx, nameY, 8, Palette::kLegend);
}

bool ImageSet::writeStrips()
{
    bool ok = true;

    Painter equaliser(125, 448);
    stripPlate(equaliser, "K84", "E Q U A L I S E R", 84);
    // Same order as bandNames and kBandTops: HF at the top, LF at the bottom.
    const double* bandFrequencies[] = {highFreqArr, midFreqArr, lowFreqArr};
    const char* bandNames[] = {"HF", "MF", "LF"};
    for (int band = 0; band < 3; ++band)
        bandKnobArea(equaliser, kBandTops[band], bandNames[band], bandFrequencies[band]);
    equaliser.text("SHELF", 45, 363, 7, Palette::kLegendDim);
    ok &= write(10000, "equaliser_strip", equaliser);

    Painter blank(125, 448);
    stripPlate(blank, nullptr, nullptr, 8);
    // 25 rows (y = 60 to 396 in steps of 14) of three 24 by 5 slots.
    for (double y = 60; y < 400; y += 14)
        for (double x : {30.0, 62.5, 95.0}) {
            blank.roundedRect(x - 12, y, 24, 5, 2.5);
            blank.setColour(Palette::kPanelDeep, 0.9);
            cairo_fill(blank.context());
        }
    ok &= write(10008, "blank_strip", blank);

    Painter preamp(125, 448);
    stripPlate(preamp, "TX14", "P R E A M P", 14);
    largeKnobScale(preamp, 63, kDriveTop + 56, "DRIVE", 124);
    highPassArea(preamp, kHighPassTop);
    largeKnobScale(preamp, 63, kOutputTop + 56, "OUTPUT", 335);
    ok &= write(10009, "preamp_strip", preamp);

    // 13 pixels wide, the same as kSeparatorWidth in the caption brackets.
    Painter separator(13, 448);
    separator.brushedPanel(0, 0, 13, 448, Palette::kPanelDeep.scaled(1.3), Palette::kPanelDeep, 24);
    separator.fillRect(6, 18, 1, 412, Palette::kBlack, 0.8);
    separator.fillRect(7, 18, 1, 412, Palette::kWhite, 0.07);
    separator.screw(6.5, 8, 2.8, 60);
    separator.screw(6.5, 440, 2.8, 150);
    ok &= write(10024, "separator", separator);

    ok &= writeFilm(10001, "band_ring", 71, 71, 24, [](Painter& p, int frame, double top) {
        // Even frames point at the ten positions, odd ones between them.
        double angle;
        // Frames 0 to 18 cover positions 0 to 9 and the midpoints between them: frame 7 is halfway
        // between positions 3 and 4, and frame 18 is position 9. Frames 19 to 23 carry on past the
        // last label in 15-degree steps, reaching 75 degrees beyond it at frame 23.
        if (frame <= 18)
            angle = frame % 2 == 0 ? bandAngle(frame / 2) : (bandAngle(frame / 2) + bandAngle(frame / 2 + 1)) / 2;
        else
            angle = bandAngle(9) + (frame - 18) * 15;
        KnobArt::bandRing(p, 35.5, top + 35.5, angle);
    });
    // 129 frames over the 270-degree sweep, about 2.1 degrees apart.
    ok &= writeFilm(10002, "band_knob", 71, 71, 129, [](Painter& p, int frame, double top) {
        KnobArt::bandCap(p, 35.5, top + 35.5, largeKnobAngle(frame, 129));
    });
    ok &= writeFilm(10016, "drive_knob", 82, 82, 101, [](Painter& p, int frame, double top) {
        KnobArt::largeKnob(p, 41, top + 41, largeKnobAngle(frame, 101));
    });
    // One frame per high-pass position index, 0 to 11, each pointing at its label.
    ok &= writeFilm(10017, "high_pass_knob", 82, 82, 12, [](Painter& p, int frame, double top) {
        KnobArt::selector(p, 41, top + 41, highPassAngle(frame));
    });
    ok &= writeFilm(10006, "lamp", 21, 22, 2,
                    [](Painter& p, int frame, double top) { p.lamp(10.5, top + 11, 4.5, Palette::kAmber, frame); });

    const struct {
        int id;
        const char* name;
        int width;
        int height;
        double keyWidth;
        const char* legend;
    } keys[] = {
        {10003, "process_key", 36, 54, 36, "IN"},     {10004, "low_shelf_key", 37, 54, 37, "LOW"},
        {10005, "high_shelf_key", 35, 54, 35, "HIGH"}, {10010, "28k_key", 42, 34, 42, "28k"},
        {10011, "phase_key", 42, 34, 42, "\xC3\x98"},   {10012, "amp_key", 42, 34, 42, "AMP OFF"},
        {10026, "transformer_key", 42, 34, 40, "TR OFF"},
    };
    for (const auto& key : keys)
        ok &= writeFilm(key.id, key.name, key.width, key.height, 3, [&key](Painter& p, int frame, double top) {
            KeyArt::stripKey(p, 0, top, key.keyWidth, key.height, key.legend, static_cast<KeyArt::KeyState>(frame));
        });

    const struct {
        int id;
        const char* name;
        const double* frequencies;
    } highlights[] = {{10013, "high_band_labels", highFreqArr},
                      {10014, "mid_band_labels", midFreqArr},
                      {10015, "low_band_labels", lowFreqArr}};
    // Each overlay holds only the glowing labels, at raw layout coordinates without the strip
    // offsets used on the plate.
    for (const auto& highlight : highlights) {
        Painter p(121, 101);
        for (int i = 0; i < KnobLabelLayout::kBandPositions; ++i) {
            const LabelRect& r = KnobLabelLayout::kBandLabels[i];
            p.glowText(frequencyLabel(highlight.frequencies[i]), (r.left + r.right) / 2.0,
                       (r.top + r.bottom) / 2.0, kLabelSize, Palette::kAmber);
        }
        ok &= write(highlight.id, highlight.name, p);
    }
    // 112 square, twice kHighPassCentre.
    Painter highPass(112, 112);
    for (int i = 0; i < KnobLabelLayout::kHighPassPositions; ++i) {
        const LabelRect& r = KnobLabelLayout::kHighPassLabels[i];
        highPass.glowText(frequencyLabel(highPassFreqTX09Arr[i]), (r.left + r.right) / 2.0,
                          (r.top + r.bottom) / 2.0, kLabelSize, Palette::kAmber);
    }
    ok &= write(10021, "high_pass_labels", highPass);
    return ok;
}
