// The two sounds, synthesised: 16-bit PCM, mono, 44100 Hz.
#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "canvas.h"
#include "outputs.h"

namespace art {
namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

QByteArray wav(const std::vector<double>& samples) {
  // Starting peak above zero keeps silence from dividing by zero. The gain scales the loudest
  // sample to 0.8 of full scale.
  double peak = 1e-9;
  for (double s : samples) peak = std::max(peak, std::fabs(s));
  const double gain = 0.8 / peak;
  QByteArray pcm;
  for (double s : samples) {
    // Each sample is clamped, scaled to 16 bits and written low byte first.
    long v = std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767);
    pcm.append(static_cast<char>(v & 0xff));
    pcm.append(static_cast<char>((v >> 8) & 0xff));
  }
  auto u32 = [](QByteArray& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [](QByteArray& b, uint16_t v) {
    b.append(static_cast<char>(v & 0xff));
    b.append(static_cast<char>(v >> 8));
  };
  QByteArray out;
  out.append("RIFF");
  // The RIFF size counts everything after this field. That is 4 bytes for "WAVE", 24 for the fmt
  // chunk and 8 for the data header, 36 in all, plus the sample data.
  u32(out, 36 + static_cast<uint32_t>(pcm.size()));
  out.append("WAVEfmt ");
  u32(out, 16);
  u16(out, 1);  // PCM
  u16(out, 1);  // mono
  u32(out, kRate);
  // The byte rate is 44100 × 2 = 88200 for 16-bit mono. The block align that follows is 2 bytes.
  u32(out, kRate * 2);
  u16(out, 2);
  u16(out, 16);
  out.append("data");
  u32(out, static_cast<uint32_t>(pcm.size()));
  out.append(pcm);
  return out;
}

// A struck metal bar: a few inharmonic partials, each dying away at its own rate.
void bell(std::vector<double>& s, double start, double freq, double level) {
  static const double ratio[] = {1.0, 2.76, 5.40, 8.93};
  static const double amp[] = {1.0, 0.45, 0.22, 0.10};
  static const double decay[] = {5.0, 8.0, 14.0, 22.0};
  // The bell starts at start seconds and rings on to the end of the buffer, adding into what is
  // already there.
  const size_t from = static_cast<size_t>(start * kRate);
  for (size_t i = from; i < s.size(); ++i) {
    double t = double(i - from) / kRate;
    // The level ramps linearly from 0 to 1 over the first 2 ms, about 88 samples.
    double attack = std::min(1.0, t / 0.002);
    for (int p = 0; p < 4; ++p)
      if (freq * ratio[p] < 0.45 * kRate)  // partials above Nyquist would fold back
        s[i] += level * attack * amp[p] * std::exp(-decay[p] * t) *
                std::sin(2 * kPi * freq * ratio[p] * t);
  }
}

// A wooden knock: a short filtered noise burst over two low, quickly damped modes.
void knock(std::vector<double>& s, double start, Rng& rng) {
  const size_t from = static_cast<size_t>(start * kRate);
  double lp = 0;
  // Each knock lasts at most a third of a second (14700 samples) or until the buffer ends.
  for (size_t i = from; i < s.size() && i < from + kRate / 3; ++i) {
    double t = double(i - from) / kRate;
    double noise = (rng.below(2001) - 1000) / 1000.0;
    // A one-pole low-pass moves lp a quarter of the way toward each new noise value.
    lp += 0.25 * (noise - lp);
    double v = 0.9 * lp * std::exp(-t / 0.012);
    v += 0.9 * std::exp(-t / 0.045) * std::sin(2 * kPi * 190 * t);
    v += 0.5 * std::exp(-t / 0.03) * std::sin(2 * kPi * 430 * t + 0.5);
    v += 0.25 * std::exp(-t / 0.015) * std::sin(2 * kPi * 1050 * t + 1.0);
    s[i] += v;
  }
}

}  // namespace

QByteArray goldWav() {
  // The buffer holds 0.75 s, 33075 samples. The second bell starts 90 ms after the first, so they
  // overlap.
  std::vector<double> s(static_cast<size_t>(0.75 * kRate), 0.0);
  bell(s, 0.0, 1568.0, 0.8);   // G6
  bell(s, 0.09, 2093.0, 1.0);  // C7
  return wav(s);
}

QByteArray saibanWav() {
  std::vector<double> s(static_cast<size_t>(1.5 * kRate), 0.0);
  // All three knocks draw their noise from this one generator, one after another.
  Rng rng(1234);
  // The knocks start 480 ms apart and each lasts at most 333 ms, so they never overlap.
  knock(s, 0.02, rng);
  knock(s, 0.50, rng);
  knock(s, 0.98, rng);
  return wav(s);
}

}  // namespace art
