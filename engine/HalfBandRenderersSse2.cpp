/*
 * Binds the two-lane renderers, whose vector is one StereoPair, so each step renders one frame.
 */
#include "engine/HalfBandLanes.h"
#include "engine/HalfBandRenderers.h"

using namespace HalfBandLanes;

const HalfBandRenderers HalfBandRenderers::sse2 = {"SSE2", &render<Upsampling, StereoPair>,
                                                   &render<Downsampling, StereoPair>};
