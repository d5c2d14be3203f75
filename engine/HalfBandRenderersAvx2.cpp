// Built with AVX2 and nothing more: no FMA, so that every lane rounds each
// product and each sum on its own, as the SSE2 lanes do.
#include "engine/HalfBandLanes.h"
#include "engine/HalfBandRenderers.h"

namespace {

// Two consecutive frames, both channels each.
typedef double TwoFrames __attribute__((vector_size(32)));

} // namespace

using namespace HalfBandLanes;

const HalfBandRenderers HalfBandRenderers::avx2 = {"AVX2", &render<Upsampling, TwoFrames>,
                                                   &render<Downsampling, TwoFrames>};
