#include "demo/demo_sounds.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "demo/demo_bitmap.h"

namespace {

const double kPi = 3.14159265358979323846;
const int kRate = 22050;

void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back((uint8_t)(v >> (8 * i)));
}

// A mono signal in -1..1 as a function of the time in seconds.
typedef std::function<double(double)> Signal;

// 8-bit unsigned mono samples of a signal with a short fade at both ends.
std::vector<uint8_t> Render8(double seconds, const Signal& signal) {
  int n = (int)(seconds * kRate);
  std::vector<uint8_t> out((size_t)n);
  for (int i = 0; i < n; ++i) {
    double t = (double)i / kRate;
    double edge = std::fmin(1.0, std::fmin(i, n - 1 - i) / 200.0);
    double v = std::fmax(-1.0, std::fmin(1.0, signal(t) * edge));
    out[(size_t)i] = (uint8_t)std::lround(128 + 127 * v);
  }
  return out;
}

// 16-bit signed stereo samples; the right channel is delayed a little.
std::vector<uint8_t> Render16Stereo(double seconds, const Signal& signal) {
  int n = (int)(seconds * kRate);
  std::vector<uint8_t> out;
  out.reserve((size_t)n * 4);
  for (int i = 0; i < n; ++i) {
    double t = (double)i / kRate;
    double edge = std::fmin(1.0, std::fmin(i, n - 1 - i) / 200.0);
    for (int ch = 0; ch < 2; ++ch) {
      double v = std::fmax(-1.0, std::fmin(1.0, signal(t - ch * 0.01) * edge));
      PutLe(out, (uint32_t)(uint16_t)(int16_t)std::lround(32000 * v), 2);
    }
  }
  return out;
}

double Square(double phase) { return std::fmod(phase, 1.0) < 0.5 ? 1.0 : -1.0; }

// Repeatable white noise.
double Noise(double t) {
  uint32_t x = (uint32_t)(t * kRate) * 2654435761u;
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  return (x & 0xFFFF) / 32767.5 - 1.0;
}

}  // namespace

std::vector<uint8_t> WaveFileBytes(int rate, int bits, int channels, const std::vector<uint8_t>& samples) {
  int align = channels * bits / 8;
  uint32_t data = (uint32_t)samples.size();
  std::vector<uint8_t> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  PutLe(out, 4 + 8 + 16 + 8 + data + (data & 1), 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, (uint32_t)channels, 2);
  PutLe(out, (uint32_t)rate, 4);
  PutLe(out, (uint32_t)(rate * align), 4);
  PutLe(out, (uint32_t)align, 2);
  PutLe(out, (uint32_t)bits, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLe(out, data, 4);
  out.insert(out.end(), samples.begin(), samples.end());
  if (data & 1) out.push_back(0);  // chunks are padded to even sizes
  return out;
}

std::vector<std::string> WriteDemoSounds(const std::string& root) {
  struct cJob {
    const char* m_Name;
    std::vector<uint8_t> m_Bytes;
  };
  auto mono = [](double seconds, const Signal& s) { return WaveFileBytes(kRate, 8, 1, Render8(seconds, s)); };
  std::vector<cJob> jobs = {
      // Menu cursor: a short high blip.
      {"cursor.wav", mono(0.05, [](double t) { return 0.5 * Square(t * 1760); })},
      // Decide: two rising notes.
      {"decide.wav", mono(0.16, [](double t) { return 0.5 * Square(t * (t < 0.07 ? 880 : 1320)); })},
      // Cancel: a falling note.
      {"cancel.wav", mono(0.15, [](double t) { return 0.5 * Square(t * (660 - 2000 * t)); })},
      // Error: a low buzz.
      {"error.wav", mono(0.25, [](double t) { return 0.5 * Square(t * 110) * (std::fmod(t, 0.08) < 0.05); })},
      // Jump: a rising sweep.
      {"jump.wav", mono(0.18, [](double t) { return 0.5 * std::sin(2 * kPi * t * (300 + 2400 * t)); })},
      // Shot: a noise burst with a quick decay.
      {"shot.wav", mono(0.12, [](double t) { return Noise(t) * std::exp(-t * 30); })},
      // Damage: noise over a low tone.
      {"damage.wav", mono(0.2, [](double t) { return 0.4 * Noise(t) + 0.4 * Square(t * 150); })},
      // Explosion: a long noise burst.
      {"explosion.wav", mono(0.6, [](double t) { return Noise(t * 0.5) * std::exp(-t * 5); })},
      // Coin: two bright notes.
      {"coin.wav", mono(0.2, [](double t) { return 0.4 * Square(t * (t < 0.05 ? 988 : 1319)); })},
      // Sound the Editor opens at start-up.
      {"free.wav", mono(0.1, [](double t) { return 0.3 * std::sin(2 * kPi * 440 * t); })},
      // Stage clear: an arpeggio in 16-bit stereo.
      {"clear.wav",
       WaveFileBytes(kRate, 16, 2,
                     Render16Stereo(0.6,
                                    [](double t) {
                                      const double notes[] = {523.25, 659.25, 783.99, 1046.5};
                                      int k = (int)(t / 0.15);
                                      return 0.4 * std::sin(2 * kPi * notes[k < 0 ? 0 : (k > 3 ? 3 : k)] * t);
                                    }))},
  };
  std::vector<std::string> written;
  for (const cJob& job : jobs) {
    std::string rel = std::string("wave/") + job.m_Name;
    if (!DemoWriteFile(root + "/" + rel, job.m_Bytes)) {
      std::fprintf(stderr, "cannot write %s/%s\n", root.c_str(), rel.c_str());
      return {};
    }
    written.push_back(rel);
  }
  return written;
}
