/*
 * Offers the four-lane transformer kernel only when the resamplers run AVX2; otherwise null.
 */
#include "engine/QuadLanes.h"

#include "engine/HalfBandRenderers.h"

const QuadLanes* QuadLanes::active()
{
    return &HalfBandRenderers::active() == &HalfBandRenderers::avx2 ? &avx2 : nullptr;
}
