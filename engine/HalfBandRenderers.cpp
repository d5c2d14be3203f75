/*
 * Picks the resamplers' renderers: an environment value of exactly "sse2" forces the two-lane set,
 * otherwise AVX2 wherever the CPU reports it.
 */
#include "engine/HalfBandRenderers.h"

#include <cstdlib>
#include <cstring>

namespace {

const HalfBandRenderers& chooseRenderers()
{
    const char* forced = std::getenv("VEK_RESAMPLER_LANES");
    if (forced != nullptr && std::strcmp(forced, "sse2") == 0)
        return HalfBandRenderers::sse2;
    return HalfBandRenderers::cpuHasAvx2() ? HalfBandRenderers::avx2 : HalfBandRenderers::sse2;
}

} // namespace

bool HalfBandRenderers::cpuHasAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

const HalfBandRenderers& HalfBandRenderers::active()
{
    // A function-local static, so the choice is made on the first call only and every later call
    // returns that set.
    static const HalfBandRenderers& chosen = chooseRenderers();
    return chosen;
}
