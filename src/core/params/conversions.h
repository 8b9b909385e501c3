// Conversions between control positions, device values and what they mean (dB, dBu, Hz, octaves,
// ms, m, texts). Sliders run upside down: device value = slider maximum - position.
// A stored byte may lie outside its control's range (a file, a device, or the factory image's
// gate records); every conversion that indexes a table or places a control clamps it first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvix {

// Largest device value of each setting (the smallest is 0).
inline constexpr int kGainByteMax = 120;  // channel and master gain
inline constexpr int kPeqGainByteMax = 150;
inline constexpr int kShelfGainByteMax = 36;
inline constexpr int kLimiterThresholdMax = 60;
inline constexpr int kGateThresholdMax = 10;
inline constexpr int kReleaseIndexMax = 18;
inline constexpr int kAttackIndexMax = 29;
inline constexpr int kFreqCodeMax = 120;
inline constexpr int kBwCodeMax = 59;
inline constexpr int kSlopeCodeMax = 10;
inline constexpr int kInputShelfTypeMax = 2;   // bypass, first order, second order
inline constexpr int kOutputShelfTypeMax = 4;  // bypass, 1st/2nd order low, 1st/2nd order high
inline constexpr int kRoutingMax = 2;          // In A, In B, In A+B
inline constexpr int kInputSourceMax = 1;      // analog, digital
inline constexpr int kDelayCoarseMax = 2500;   // ms
inline constexpr int kDelayFineMax = 47;       // steps of 0.021 ms

constexpr int ClampToRange(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Device value of a slider at position v.
constexpr int DeviceValueFromSlider(int max, int v) { return max - v; }
// Slider position that shows device value b; a value outside 0..max gives the nearest end.
constexpr int SliderFromDeviceValue(int max, int b) { return max - ClampToRange(b, 0, max); }

// Gain byte 0..120 (channel and master): b / 5 - 12 dB, 60 = 0 dB.
double GainDb(int b);
// Equaliser gain byte 0..150: b / 5 - 15 dB, 75 = 0 dB.
double PeqGainDb(int b);
// Shelving gain byte 0..36: b / 2 - 12 dB, 24 = 0 dB.
double ShelfGainDb(int b);
// Limiter threshold byte 0..60: b / 2 - 10 dBu.
double LimiterThresholdDbu(int b);
// Noise-gate threshold byte 0..10: "OFF", "-99.0" .. "-90.0".
std::string_view GateThresholdText(int b);
// Release index 0..18: "0.2s" .. "2.0s", 0.2 s + 0.1 s per step.
std::string_view ReleaseTextFor(int i);
double ReleaseSeconds(int i);
// Attack index 0..29: "  5ms" .. "200ms".
std::string_view AttackTextFor(int i);

// FreqCode 0..120 to Hz, and the frequency text a control shows for it ("1000" for code 68).
int FreqHz(int code);
std::string FreqText(int code);
// BwCode 0..59: (code + 1) x 0.05 octave, computed as the bandwidth text is.
double BandwidthOctaves(int code);

// Delay of coarse ms and fine steps: ms = coarse + 0.021 x fine; metres = ms x 0.34.
double DelayMs(int coarse, int fine);
double DelayMetres(double ms);
// The number a delay box shows in the given unit, and the unit's suffix (" m" or " ms").
double DelayShown(int coarse, int fine, bool metres);
std::string_view DelayUnitSuffix(bool metres);
// Coarse delay as the two big-endian bytes of a DelayRec, and back.
struct CoarseBytes {
    std::uint8_t High = 0;
    std::uint8_t Low = 0;
};
CoarseBytes DelayCoarseBytes(int coarse);
int DelayCoarseFromBytes(std::uint8_t high, std::uint8_t low);

// PhaseRec byte: 1 = 180 degrees; any nonzero byte reads as inverted.
constexpr bool PhaseInverted(int b) { return b != 0; }
constexpr std::uint8_t PhaseByte(bool inverted) { return inverted ? 1 : 0; }

}  // namespace orvix
