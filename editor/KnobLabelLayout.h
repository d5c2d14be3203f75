#pragma once

// Where the clickable position labels sit around the two selector knobs, in
// the knob's own coordinates (left, top, right, bottom): the band knob of
// the equaliser strip (121 x 101 pixels) and the high-pass knob of the
// preamplifier strip (112 x 112 pixels). The strip artwork prints the labels
// at these places and the lit-label images light them there.
namespace KnobLabelLayout {

struct LabelRect {
    int left;
    int top;
    int right;
    int bottom;
};

constexpr int kBandPositions = 10;
constexpr LabelRect kBandLabels[kBandPositions] = {
    {47, 0, 74, 13},   {81, 0, 109, 15},  {95, 18, 121, 35}, {98, 40, 120, 57}, {92, 64, 119, 81},
    {78, 83, 106, 99}, {51, 86, 70, 100}, {18, 82, 44, 99},  {0, 63, 26, 80},   {0, 40, 23, 57},
};

constexpr int kHighPassPositions = 12;
constexpr LabelRect kHighPassLabels[kHighPassPositions] = {
    {44, 0, 67, 22},  {70, 7, 103, 31},   {85, 32, 113, 48}, {88, 48, 111, 69},
    {83, 71, 110, 85}, {69, 86, 102, 108}, {45, 85, 68, 107}, {14, 85, 42, 107},
    {7, 67, 30, 84},  {1, 48, 24, 65},    {1, 32, 34, 49},   {10, 14, 43, 32},
};

} // namespace KnobLabelLayout
