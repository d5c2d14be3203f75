#pragma once

#include <atomic>
#include <cstdint>

#include "engine/HalfBandDownsampler.h"
#include "engine/HalfBandUpsampler.h"
#include "engine/ParameterRoute.h"
#include "engine/SignSchedule.h"
#include "engine/StripProcessorK84.h"
#include "engine/StripProcessorTX9.h"

namespace Velmarin {

// The audio core of one plug-in instance. It owns the six strips, runs host
// blocks in sub-blocks of at most 16 samples through the half-band resamplers,
// mid/side coding, the strip chain and the channel monitor modes, takes the
// parameter values by id and reports its latency.
class TemplateProcessor {
public:
    // Host samples per sub-block: 64 internal samples at fourfold oversampling.
    static constexpr int kSubBlock = 16;

    TemplateProcessor();
    TemplateProcessor(const TemplateProcessor&) = delete;
    TemplateProcessor& operator=(const TemplateProcessor&) = delete;

    void resumeVEK(double sampleRate);
    int getLatencySamplesVEK() const { return latencySamples.load(std::memory_order_relaxed); }
    int getTailSamplesVEK() const { return 0; }
    bool canDoubleReplacingVEK() const { return true; }
    // The latency in seconds when it changed since the last report, else -1.
    double getOutParamChangeVEK(long id);
    // The latency output's consumer polls through this while the flag is
    // set: the flag is taken before the poll and raised again while the poll
    // answers, so that a re-rating on another thread during the poll is seen
    // at the next call. -1 when there is nothing to report.
    double takeLatencyChange();

    void setParameterVEK(long id, float value);
    void updateExt();

    void processReplacingVEK(float** in, float** out, int n);
    void processDoubleReplacingVEK(double** in, double** out, int n);

    // Set by resumeVEK, with release order after the new latency.
    std::atomic<bool> outParamChanged{false};
    int32_t processMode = -1;
    // The speaker arrangement, set on the dispatcher's thread.
    std::atomic<bool> stereoIn{true};
    std::atomic<bool> stereoOut{true};

    StripProcessorK84 primaryL, primaryR;
    StripProcessorTX9 preampL, preampR;
    StripProcessorK84 secondaryL, secondaryR;

    double buf4xL[4 * kSubBlock], buf4xR[4 * kSubBlock];
    double buf2xL[2 * kSubBlock], buf2xR[2 * kSubBlock];
    double buf1xL[kSubBlock], buf1xR[kSubBlock];

    int32_t power = 1;
    int32_t ch1On = 1, ch2On = 1;
    int32_t secondaryOn = 0;
    int32_t preampOn;
    int32_t hostRatePolarity = 0;
    int32_t msOn = 0;
    int32_t channelMode = 2;
    int32_t trfoDs = 0;
    int32_t ampDsb = 0;

    HalfBandUpsampler upStage1, upStage2;
    HalfBandDownsampler<63> downStage4x;
    HalfBandDownsampler<255> downStage2x;

    // 2 = four times, 1 = twice, 0 = no oversampling.
    int32_t oversamplingIndex = 2;
    double internalRate = 176400.0;
    std::atomic<int32_t> latencySamples{120};
    std::atomic<float> latencyMs;
    float lastLatencyMs = -1.0f;

private:
    enum MonitorMode { kMiddle = 0, kLeft = 1, kStereo = 2, kRight = 3, kSide = 4 };

    void resetResampling();

    void routeParameter(const ParameterRoute& route, double v, float value);
    void setChannelOn(int32_t& on, StripProcessorK84& primary, double v);
    void routeToPreamps(const ParameterRoute& route, double v);
    void routeToEqualisers(const ParameterRoute& route, double v, float value);
    template <typename Setter>
    void forEachPreamp(ParameterRoute::Channels channels, Setter set);
    template <typename Setter>
    void forEachEqualiser(ParameterRoute::Channels channels, ParameterRoute::Section section, Setter set);

    template <typename T>
    void process(T** in, T** out, int n);
    template <typename T>
    void processAudio(T** in, T** out, int n, bool monoInput);
    template <typename T>
    void processAudioMono(T** in, T** out, int n, bool bothOutputs);
    void processFrameStereo(double* ch1, double* ch2, int c);
    void processFrameMono(double* ch1, int c);

    bool hostRatePolarityFor(int n) const;
    bool polarityWorkOn() const { return power && preampOn; }
    bool linkedFlipPending() const;
    template <typename T>
    void planHostRatePolarity(const T* ch1, const T* ch2, int n);
    void applyChainPolarity(double* ch1, double* ch2, int c);
    void alignUpHistory(int channel, const SignSchedule& signs);

    // Takes m host samples of each channel in, with the host-rate signs, and
    // brings them to the internal rate; returns the internal count.
    template <bool Stereo, typename T>
    int upsample(const T* in1, const T* in2, int offset, int m);
    template <bool Stereo>
    void downsample(int c);
    template <bool Stereo, typename Stage>
    static void runStage(Stage& stage, const double* in1, const double* in2, double* out1, double* out2, int count);
    void encodeMidSide(int c);
    void decodeMidSide(int c);
    template <typename T>
    void writeStereoOutput(T* out1, T* out2, int m) const;
    template <typename T>
    void writeMonoOutput(T* out1, T* out2, int m) const;

    // The signs the host-rate polarity step gives the current host block.
    SignSchedule hostSigns1, hostSigns2;
    // The sign the newest samples in each channel's up-sampler histories
    // carry: the host-rate step's, or 1 where the chain does the work.
    double upHistorySign[2] = {1.0, 1.0};
    double* blockL = buf4xL;
    double* blockR = buf4xR;
};

} // namespace Velmarin
