// The screen-mode rules as a table: settings, bitmap format, Windows
// version and desktop depth in; effective mode or refusal out.
#include "game/shell/screen_mode.h"
#include "tests/support/test_support.h"

namespace {
// One row of the rules table: the input and every expected output field. The error is compared by
// pointer with the constants below, so it must be the same object, not just equal text.
struct cModeCase {
  cScreenModeIn in;  // d3d, window, bpp, vsync, 24-bit, vista, desktop
  bool ok;
  int window, vsync, bpp, maximize;
  const char* error;
};

// Short names keep each table row on one line.
const char* const G = kScreenModeErrorGeneral;
const char* const W = kScreenModeErrorD3DWindow;
const char* const M = kScreenModeErrorMatch;

// For example, row {1, 1, 32, 1, 0, 1, 16} asks for Direct3D in a window at 32 bpp on a 16-bit
// desktop, and is refused with W.
const cModeCase kCases[] = {
    // Direct3D.
    {{1, 1, 0, 2, 0, 1, 32}, true, 1, 1, 32, 0, nullptr},
    {{1, 0, 0, 0, 0, 1, 16}, true, 0, 0, 32, 0, nullptr},
    {{1, 1, 0, 2, 0, 1, 16}, false, 1, 1, 16, 0, G},
    {{1, 1, 32, 1, 0, 1, 16}, false, 1, 1, 32, 0, W},
    {{1, 0, 16, 1, 0, 1, 32}, false, 0, 1, 16, 0, G},
    // DirectDraw, 256-colour bitmaps.
    {{0, 0, 0, 2, 0, 1, 32}, true, 0, 0, 8, 1, nullptr},
    {{0, 0, 0, 2, 0, 0, 32}, true, 0, 1, 8, 1, nullptr},
    {{0, 0, 16, 1, 0, 1, 32}, true, 0, 1, 16, 1, nullptr},
    {{0, 1, 0, 2, 0, 1, 16}, true, 1, 0, 16, 0, nullptr},
    {{0, 1, 16, 1, 0, 1, 16}, true, 1, 0, 16, 0, nullptr},
    {{0, 1, 32, 1, 0, 1, 16}, false, 1, 0, 32, 0, M},
    {{0, 1, 8, 1, 0, 1, 8}, false, 1, 0, 8, 0, G},
    {{0, 0, 24, 1, 0, 1, 32}, false, 0, 1, 24, 0, G},
    // DirectDraw, 24-bit bitmaps.
    {{0, 0, 0, 2, 1, 1, 16}, true, 0, 0, 32, 1, nullptr},
    {{0, 1, 0, 0, 1, 1, 32}, true, 1, 0, 32, 0, nullptr},
    {{0, 1, 0, 0, 1, 1, 16}, false, 1, 0, 16, 0, M},
    {{0, 1, 16, 0, 1, 1, 16}, false, 1, 0, 16, 0, M},
    {{0, 1, 32, 0, 1, 1, 16}, false, 1, 0, 32, 0, M},
    {{0, 0, 16, 0, 1, 1, 32}, false, 0, 0, 16, 0, G},
};

TEST(ScreenMode, Rules) {
  for (size_t i = 0; i < sizeof kCases / sizeof kCases[0]; ++i) {
    const cModeCase& c = kCases[i];
    cScreenModeOut out;
    EXPECT_EQ(c.ok, ResolveScreenMode(c.in, out)) << "case " << i;
    EXPECT_EQ(c.window, out.bWindowModeOn) << "case " << i;
    EXPECT_EQ(c.vsync, out.nVSync) << "case " << i;
    EXPECT_EQ(c.bpp, out.nBpp) << "case " << i;
    EXPECT_EQ(c.maximize, out.bMaximize) << "case " << i;
    EXPECT_EQ(c.error, out.lpError) << "case " << i;
    // The effective depth is reported as written back exactly when the settings left bpp at 0.
    EXPECT_EQ(c.in.nBpp == 0 ? 1 : 0, out.bBppWrittenBack) << "case " << i;
  }
}
}  // namespace
