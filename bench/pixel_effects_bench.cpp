// Milliseconds per frame of the heaviest full-screen pixel effects on a
// 640 x 480 screen at 16 and 32 bits per pixel: blur, lens, free rotation,
// the 16/32-bit fade and the mosaic, each from a copy of the screen into the
// back buffer as the screen effects draw them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/platform/pixel_blend.h"
#include "game/platform/pixel_distort.h"
#include "game/platform/pixel_palette.h"

namespace {

const int kW = 640, kH = 480;

// buf is a view over bytes, sized kW * kH * bpp / 8: 614,400 bytes at 16 bits, 1,228,800 at 32.
struct cScreen {
  std::vector<uint8_t> bytes;
  cPixelBuffer buf;
  explicit cScreen(int bpp) : bytes(static_cast<size_t>(kW) * kH * (bpp / 8)) {
    buf = cPixelBuffer{bytes.data(), kW, kW, kH, bpp};
    uint32_t v = 12345;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        // A linear congruential step fills the screen with varied pixels so the effects work on
        // busy data; the shift drops the low bits, whose cycles are short.
        v = v * 1103515245u + 12345u;
        buf.Put(x, y, v >> 8);
      }
  }
};

cPixelFormat Format(int bpp) {
  cPixelFormat f;
  // 16 bits use the 5-6-5 layout, with red at bit 11 (max 31) and green at bit 5 (max 63); 32 bits
  // give each channel 8 bits, with red at 16 and green at 8.
  if (bpp == 16) {
    f.nRedShift = 11, f.nGreenShift = 5, f.nRedMax = 31, f.nGreenMax = 63, f.nBlueMax = 31;
  } else {
    f.nRedShift = 16, f.nGreenShift = 8, f.nRedMax = f.nGreenMax = f.nBlueMax = 255;
  }
  return f;
}

// range(0) is the bits per pixel; copy is always the source and back the destination, and n counts
// frames so the effects that take it vary from frame to frame.
template <class F>
void RunFrames(benchmark::State& state, F frame) {
  const int bpp = static_cast<int>(state.range(0));
  cScreen copy(bpp), back(bpp);
  const cPixelFormat f = Format(bpp);
  int n = 0;
  for (auto _ : state) {
    frame(back.buf, copy.buf, f, n++);
    // Keeps the written back buffer observable so the effect call is not optimised away.
    benchmark::DoNotOptimize(back.bytes.data());
  }
}

void BM_Blur(benchmark::State& state) {
  const int radius = static_cast<int>(state.range(1));
  RunFrames(state, [&](auto& d, auto& s, auto& f, int) {
    PixBlur(d, 0, 0, kW, kH, radius, radius, s, 0, 0, 0, f, 0);
  });
}
void BM_Lens(benchmark::State& state) {
  RunFrames(state,
            [&](auto& d, auto& s, auto&, int n) { PixLens(d, 320, 240, 240, 40 + n % 60, s, 320, 240, 1); });
}
void BM_Rotation(benchmark::State& state) {
  RunFrames(state, [&](auto& d, auto& s, auto&, int n) {
    // The angle argument 7 + n % 350 sweeps 7 to 356.
    PixRotation(d, 320, 240, kW, kH, 320, 240, 7 + n % 350, s, 0, 0, 0, 0);
  });
}
void BM_Fade(benchmark::State& state) {
  // (n * 10) % 257 walks 0 to 256 and wraps; frame 26, for example, gives 260 % 257 = 3.
  RunFrames(state, [&](auto& d, auto& s, auto& f, int n) { PixFadeUnPal(d, (n * 10) % 257, 0, 0, 0, s, f); });
}
void BM_Mosaic(benchmark::State& state) {
  RunFrames(state, [&](auto& d, auto& s, auto& f, int) { PixMosaic(d, 0, 0, kW, kH, 8, s, 0, 0, 0, f, 0); });
}

// Args are {bits per pixel, blur radius}; 32-bit blur is measured at radius 2 and at radius 16 to
// show how cost grows with radius.
BENCHMARK(BM_Blur)->Args({16, 2})->Args({32, 2})->Args({32, 16})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lens)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rotation)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fade)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mosaic)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
