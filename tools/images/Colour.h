#pragma once

// A colour of the artwork, components 0 to 1.
struct Colour {
    double r;
    double g;
    double b;

    Colour scaled(double factor) const { return {r * factor, g * factor, b * factor}; }
    Colour mixed(const Colour& other, double amount) const
    {
        return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount};
    }
};

// One look for every image: a dark anodised panel, light engraved legends,
// warm amber for whatever is lit.
namespace Palette {
constexpr Colour kPanelTop{0.165, 0.170, 0.180};
constexpr Colour kPanelBottom{0.118, 0.121, 0.129};
constexpr Colour kPanelDeep{0.070, 0.072, 0.078};
constexpr Colour kMetalLight{0.78, 0.79, 0.80};
constexpr Colour kMetalDark{0.38, 0.39, 0.41};
constexpr Colour kLegend{0.875, 0.871, 0.875};
constexpr Colour kLegendDim{0.55, 0.56, 0.58};
constexpr Colour kAmber{1.0, 0.69, 0.25};
constexpr Colour kAmberDeep{0.55, 0.30, 0.06};
constexpr Colour kRed{1.0, 0.25, 0.16};
constexpr Colour kDisplay{0.82, 0.89, 0.93};
constexpr Colour kBlack{0.0, 0.0, 0.0};
constexpr Colour kWhite{1.0, 1.0, 1.0};
} // namespace Palette
