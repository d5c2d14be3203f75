#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/HalfBandDownsampler.h"
#include "engine/HalfBandUpsampler.h"
#include "engine/QuadLanes.h"

// Test names carry the lanes' name rather than an address.
void PrintTo(const HalfBandRenderers* lanes, std::ostream* os)
{
    *os << lanes->name;
}

namespace {

// Every test runs on each set of lanes the engine may choose; all of them
// must give the literal ring's bits.
class HalfBandResampler : public testing::TestWithParam<const HalfBandRenderers*> {
protected:
    void SetUp() override
    {
        if (GetParam() == &HalfBandRenderers::avx2 && !HalfBandRenderers::cpuHasAvx2())
            GTEST_SKIP() << "this CPU has no AVX2: only the SSE2 lanes are tested";
    }
    const HalfBandRenderers& lanes() const { return *GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Lanes, HalfBandResampler, testing::Values(&HalfBandRenderers::sse2, &HalfBandRenderers::avx2),
                         [](const auto& info) { return std::string(info.param->name); });

int wrap(int i, int size)
{
    return ((i % size) + size) % size;
}

// The up-sampling stage exactly as written down: a zero-stuffed ring of 128
// entries per channel and one index counting down, shared by both channels.
class LiteralUpsampler {
public:
    explicit LiteralUpsampler(const HalfBandKernel<127>& k) : kernel(k) {}

    void push(const double* x, int channels, double* y0, double* y1)
    {
        for (int c = 0; c < channels; ++c)
            history[c][u] = x[c];
        for (int c = 0; c < channels; ++c) {
            y0[c] = 0.0;
            for (int j = 0; j <= 62; j += 2)
                y0[c] += (history[c][wrap(u - j, 128)] + history[c][wrap(u + 2 + j, 128)]) * kernel.tap(j - 63);
        }
        u = wrap(u - 1, 128);
        for (int c = 0; c < channels; ++c) {
            history[c][u] = 0.0;
            y1[c] = history[c][wrap(u + 65, 128)] * kernel.tap(0);
        }
        u = wrap(u - 1, 128);
    }

private:
    const HalfBandKernel<127>& kernel;
    double history[2][128] = {};
    int u = 127;
};

// A down-sampling stage as written down: a ring of Length + 1 entries per
// channel and one index counting up.
template <int Length>
class LiteralDownsampler {
public:
    LiteralDownsampler(const HalfBandKernel<Length>& k, double g) : kernel(k), gain(g) {}

    void push(const double* x, int channels, double* y)
    {
        constexpr int S = Length + 1, h = Length / 2;
        for (int c = 0; c < channels; ++c)
            history[c][d] = x[c];
        const int p = d;
        d = wrap(d + 1, S);
        for (int c = 0; c < channels; ++c) {
            double sum = 0.0;
            for (int j = 0; j <= h - 1; j += 2)
                sum += (history[c][wrap(p + 1 + j, S)] + history[c][wrap(p - 1 - j, S)]) * kernel.tap(j - h);
            y[c] = (sum + history[c][wrap(p + S / 2, S)] * kernel.tap(0)) * gain;
        }
    }

private:
    const HalfBandKernel<Length>& kernel;
    double gain;
    double history[2][Length + 1] = {};
    int d = Length;
};

// Blocks of random length, each stereo or mono at random, so that the mono
// path's stale channel-2 history comes back into play.
struct Block {
    int length;
    bool stereo;
    std::vector<double> in1, in2;
};

std::vector<Block> randomBlocks(int count, int maxLength, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> sample(-1.0, 1.0);
    std::uniform_int_distribution<int> length(1, maxLength);
    std::bernoulli_distribution stereo(0.7);
    std::vector<Block> blocks;
    for (int b = 0; b < count; ++b) {
        Block block{length(rng), stereo(rng), {}, {}};
        for (int i = 0; i < block.length; ++i) {
            block.in1.push_back(sample(rng));
            block.in2.push_back(sample(rng));
        }
        blocks.push_back(block);
    }
    return blocks;
}

TEST_P(HalfBandResampler, UpsamplerMatchesTheLiteralRingBitForBit)
{
    HalfBandUpsampler stage(lanes());
    LiteralUpsampler literal(stage.kernel);
    for (const Block& block : randomBlocks(400, HalfBandUpsampler::kMaxIn, 11)) {
        std::vector<double> out1(2 * block.length), out2(2 * block.length);
        if (block.stereo)
            stage.processStereo(block.in1.data(), block.in2.data(), out1.data(), out2.data(), block.length);
        else
            stage.processMono(block.in1.data(), out1.data(), block.length);
        const int channels = block.stereo ? 2 : 1;
        for (int i = 0; i < block.length; ++i) {
            const double x[2] = {block.in1[i], block.in2[i]};
            double y0[2], y1[2];
            literal.push(x, channels, y0, y1);
            ASSERT_EQ(y0[0], out1[2 * i]) << i;
            ASSERT_EQ(y1[0], out1[2 * i + 1]) << i;
            if (block.stereo) {
                ASSERT_EQ(y0[1], out2[2 * i]) << i;
                ASSERT_EQ(y1[1], out2[2 * i + 1]) << i;
            }
        }
    }
}

template <int Length>
void expectDownsamplerMatchesLiteral(const HalfBandRenderers& lanes, double gain, unsigned seed)
{
    HalfBandDownsampler<Length> stage(gain, lanes);
    LiteralDownsampler<Length> literal(stage.kernel, gain);
    for (Block block : randomBlocks(400, HalfBandDownsampler<Length>::kMaxIn / 2, seed)) {
        // Internal blocks are always whole pairs of samples.
        const int c = 2 * block.length;
        block.in1.resize(c, 0.25);
        block.in2.resize(c, -0.5);
        std::vector<double> out1(block.length), out2(block.length);
        if (block.stereo)
            stage.processStereo(block.in1.data(), block.in2.data(), out1.data(), out2.data(), c);
        else
            stage.processMono(block.in1.data(), out1.data(), c);
        for (int t = 0; t < c; ++t) {
            const double x[2] = {block.in1[t], block.in2[t]};
            double y[2];
            literal.push(x, block.stereo ? 2 : 1, y);
            if (t % 2 == 0)
                continue;
            ASSERT_EQ(y[0], out1[t / 2]) << t;
            if (block.stereo) {
                ASSERT_EQ(y[1], out2[t / 2]) << t;
            }
        }
    }
}

TEST_P(HalfBandResampler, DownsamplersMatchTheLiteralRingBitForBit)
{
    expectDownsamplerMatchesLiteral<255>(lanes(), 0.50293942, 5);
    expectDownsamplerMatchesLiteral<63>(lanes(), 0.5058975, 6);
}

// Turning a channel's stored samples round gives the same outputs as having
// fed them turned round, also while the mono path leaves channel 2 behind.
TEST_P(HalfBandResampler, NegatedHistoryEqualsANegatedInput)
{
    struct Flip {
        int block, channel;
    };
    const Flip flips[] = {{60, 0}, {100, 1}, {101, 0}, {140, 1}};
    std::vector<Block> blocks = randomBlocks(200, HalfBandUpsampler::kMaxIn, 13);
    for (int b = 95; b < 105; ++b)
        blocks[b].stereo = false;

    // The twin takes each input with the sign that the flips after it give.
    std::vector<Block> twinBlocks = blocks;
    for (const Flip& flip : flips)
        for (int b = 0; b < flip.block; ++b)
            for (double& v : flip.channel == 0 ? twinBlocks[b].in1 : twinBlocks[b].in2)
                v = -v;

    HalfBandUpsampler stage(lanes()), twin(lanes());
    size_t nextFlip = 0;
    for (size_t b = 0; b < blocks.size(); ++b) {
        for (; nextFlip < std::size(flips) && flips[nextFlip].block == static_cast<int>(b); ++nextFlip)
            stage.negateChannel(flips[nextFlip].channel);
        const Block& block = blocks[b];
        const Block& twinBlock = twinBlocks[b];
        std::vector<double> out1(2 * block.length), out2(2 * block.length);
        std::vector<double> twin1(2 * block.length), twin2(2 * block.length);
        if (block.stereo) {
            stage.processStereo(block.in1.data(), block.in2.data(), out1.data(), out2.data(), block.length);
            twin.processStereo(twinBlock.in1.data(), twinBlock.in2.data(), twin1.data(), twin2.data(), block.length);
        } else {
            stage.processMono(block.in1.data(), out1.data(), block.length);
            twin.processMono(twinBlock.in1.data(), twin1.data(), block.length);
        }
        if (nextFlip == std::size(flips)) {
            ASSERT_EQ(twin1, out1) << b;
            ASSERT_EQ(twin2, out2) << b;
        }
    }
}

TEST_P(HalfBandResampler, ResetStartsFromSilence)
{
    HalfBandUpsampler up(lanes());
    HalfBandDownsampler<63> down(0.5, lanes());
    const std::vector<double> loud(64, 0.7), zeros(64, 0.0);
    std::vector<double> out1(64), out2(64);
    up.processStereo(loud.data(), loud.data(), out1.data(), out2.data(), 32);
    down.processStereo(loud.data(), loud.data(), out1.data(), out2.data(), 64);
    up.reset();
    down.reset();
    up.processStereo(zeros.data(), zeros.data(), out1.data(), out2.data(), 32);
    EXPECT_EQ(zeros, out1);
    EXPECT_EQ(zeros, out2);
    out1.assign(64, 1.0);
    out2.assign(64, 1.0);
    down.processStereo(zeros.data(), zeros.data(), out1.data(), out2.data(), 64);
    const std::vector<double> silence(32, 0.0);
    EXPECT_EQ(silence, std::vector<double>(out1.begin(), out1.begin() + 32));
    EXPECT_EQ(silence, std::vector<double>(out2.begin(), out2.begin() + 32));
}

// The engine runs the widest lanes the CPU has, so that the speed is not
// lost unnoticed; the environment can hold it to SSE2 for a test run. The
// strips' four-lane kernels go with the resamplers' AVX2 lanes.
TEST(HalfBandRenderers, EngineTakesTheWidestLanesUnlessSse2IsAskedFor)
{
    const char* forced = std::getenv("VEK_RESAMPLER_LANES");
    if (forced != nullptr && std::string(forced) == "sse2") {
        EXPECT_STREQ("SSE2", HalfBandRenderers::active().name);
        EXPECT_EQ(nullptr, QuadLanes::active());
    } else if (!HalfBandRenderers::cpuHasAvx2()) {
        GTEST_SKIP() << "this CPU has no AVX2: the engine runs its SSE2 lanes";
    } else {
        EXPECT_STREQ("AVX2", HalfBandRenderers::active().name);
        EXPECT_EQ(&QuadLanes::avx2, QuadLanes::active());
    }
}

} // namespace
