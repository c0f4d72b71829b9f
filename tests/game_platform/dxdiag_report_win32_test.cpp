// The DirectX diagnostics lines of the display report.
#include <windows.h>
#include <d3d9.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/log.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_surface.h"
#include "game/platform/dxdiag_report.h"
#include "tests/support/test_support.h"

namespace {

class DxDiagReport : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    ASSERT_EQ(LogOpen("Report_Game.txt"), 1);
  }
};

TEST_F(DxDiagReport, DirectDrawModeWritesNothing) {
  ASSERT_EQ(Display.lpState, nullptr);
  EXPECT_EQ(LogDxDiagReport(), 0);
  EXPECT_TRUE(ReadLines("Report_Game.txt").empty());
}

TEST_F(DxDiagReport, Direct3DModeListsTheDevices) {
  // The mode test is the presence of the Direct3D state; the adapter lines
  // come from the Direct3D object.
  DDSTATE state;
  IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(d3d, nullptr);
  Display.lpState = &state;
  Display.lpD3D = d3d;
  int result = LogDxDiagReport();
  Display.lpState = nullptr;
  Display.lpD3D = nullptr;
  d3d->Release();
  ASSERT_EQ(result, 1);
  std::vector<std::string> lines = ReadLines("Report_Game.txt");
  std::string all;
  for (const std::string& l : lines) all += l + "|";
  EXPECT_NE(all.find("DirectX : "), std::string::npos) << all;
  size_t device = all.find("---デバイス0");
  ASSERT_NE(device, std::string::npos) << all;
  EXPECT_NE(all.find("Driver : ", device), std::string::npos) << all;
  EXPECT_NE(all.find("TextureMaxSize : (", device), std::string::npos) << all;
  // Every line the report writes ends with its own line break: an empty
  // line follows each.
  for (size_t i = 0; i + 1 < lines.size(); i += 2) EXPECT_EQ(lines[i + 1], "") << lines[i];
}

}  // namespace
