// A picture file loaded into a Direct3D texture by our own reader holds
// exactly the texels the general D3DX file loader gives: colours, the
// transparent colour's texels, row order and odd widths. (Pictures our
// reader refuses, such as compressed ones, still go to D3DX.)
#include <windows.h>

#include <cstring>
#include <vector>

#include "game/platform/dd_display_win32.h"
#include "tests/game_platform/dd_effect_test_support.h"

namespace {

// Every texel of a render-target texture, row by row.
std::vector<uint32_t> Texels(IDirect3DTexture9* texture) {
  std::vector<uint32_t> out;
  IDirect3DSurface9* level = nullptr;
  if (FAILED(texture->GetSurfaceLevel(0, &level))) return out;
  D3DSURFACE_DESC d;
  level->GetDesc(&d);
  IDirect3DSurface9* copy = nullptr;
  if (SUCCEEDED(Display.lpDevice->CreateOffscreenPlainSurface(d.Width, d.Height, d.Format, D3DPOOL_SYSTEMMEM,
                                                              &copy, nullptr)) &&
      SUCCEEDED(Display.lpDevice->GetRenderTargetData(level, copy))) {
    D3DLOCKED_RECT lr;
    if (SUCCEEDED(copy->LockRect(&lr, nullptr, D3DLOCK_READONLY))) {
      for (UINT y = 0; y < d.Height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(lr.pBits) + y * lr.Pitch);
        out.insert(out.end(), row, row + d.Width);
      }
      copy->UnlockRect();
    }
  }
  if (copy) copy->Release();
  level->Release();
  return out;
}

class PictureLoad : public cEffectDisplayTest {};

TEST_F(PictureLoad, GivesTheTexelsOfTheGeneralLoader) {
  std::string why;
  if (!Start({"d3d", 1, 32, 1}, why)) GTEST_SKIP() << why;
  LoadPalette();
  uint8_t kr, kg, kb;
  TestPaletteColour(kKey, kr, kg, kb);
  struct Case {
    const char* what;
    int bits, w, h;
  };
  const Case cases[] = {
      {"8-bit", 8, 37, 9},
      {"24-bit, rows padded", 24, 13, 5},
  };
  for (const Case& c : cases) {
    cBmpImage img;
    img.m_Width = c.w;
    img.m_Height = c.h;
    img.m_BitCount = c.bits;
    img.m_Pixels.resize(size_t(c.w) * c.h * (c.bits / 8));
    if (c.bits == 8) {
      for (int i = 0; i < 256; ++i) {
        img.m_Palette[i][0] = uint8_t(i * 7), img.m_Palette[i][1] = uint8_t(255 - i), img.m_Palette[i][2] = uint8_t(i);
      }
      img.m_Palette[3][0] = kb, img.m_Palette[3][1] = kg, img.m_Palette[3][2] = kr;  // the key
      for (size_t i = 0; i < img.m_Pixels.size(); ++i) img.m_Pixels[i] = uint8_t(i % 5 == 0 ? 3 : i * 11);
    } else {
      for (size_t i = 0; i < img.m_Pixels.size(); i += 3) {
        const bool key = (i / 3) % 4 == 1;
        img.m_Pixels[i] = key ? kb : uint8_t(i), img.m_Pixels[i + 1] = key ? kg : uint8_t(i * 3),
        img.m_Pixels[i + 2] = key ? kr : uint8_t(200 - i);
      }
    }
    WriteFileBytes("bmp\\Picture.bmp", BmpEncode(img));
    DDSURFACEDATA ours;
    ASSERT_EQ(DDCreateFromFile(&ours, "bmp\\Picture.bmp", 1, 32, 0, 0, 0, 0, 0, 0), 0) << c.what;
    IDirect3DTexture9* general = nullptr;
    const D3DCOLOR key = D3DCOLOR_ARGB(255, Display.lpState->bKeyRed, Display.lpState->bKeyGreen,
                                       Display.lpState->bKeyBlue);
    ASSERT_EQ(D3DXCreateTextureFromFileExA(Display.lpDevice, "bmp\\Picture.bmp", c.w, c.h, 1, D3DUSAGE_RENDERTARGET,
                                           D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, key,
                                           nullptr, nullptr, &general),
              D3D_OK)
        << c.what;
    const std::vector<uint32_t> want = Texels(general), got = Texels(ours.lpDT->lpTexture);
    // Our reader fills the texture through its system-memory copy: the copy
    // holds the picture too (the general loader leaves it blank).
    std::vector<uint32_t> staged;
    D3DLOCKED_RECT lr;
    ASSERT_TRUE(SUCCEEDED(ours.lpDT->lpSystemSurface->LockRect(&lr, nullptr, D3DLOCK_READONLY))) << c.what;
    for (int y = 0; y < c.h; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(lr.pBits) + y * lr.Pitch);
      staged.insert(staged.end(), row, row + c.w);
    }
    ours.lpDT->lpSystemSurface->UnlockRect();
    EXPECT_EQ(staged, want) << c.what << ": not read by our own reader";
    general->Release();
    DDFreeSurface(&ours);
    ASSERT_EQ(got.size(), size_t(c.w) * c.h) << c.what;
    ASSERT_EQ(want.size(), got.size()) << c.what;
    int keyed = 0;
    for (size_t i = 0; i < got.size(); ++i) {
      keyed += (want[i] >> 24) == 0;
      ASSERT_EQ(got[i], want[i]) << c.what << " texel " << i % c.w << "," << i / c.w;
    }
    EXPECT_GT(keyed, 0) << c.what << ": the picture has keyed texels";
  }
}

// A sheet loaded mirrored cell by cell holds the texels of the same sheet
// loaded plain and drawn mirrored cell by cell onto a blank sheet: opaque
// and keyed texels, and a width that is no whole number of cells.
TEST_F(PictureLoad, MirroredSheetGivesTheTexelsOfItsDrawnMirror) {
  std::string why;
  if (!Start({"d3d", 1, 32, 1}, why)) GTEST_SKIP() << why;
  LoadPalette();
  uint8_t kr, kg, kb;
  TestPaletteColour(kKey, kr, kg, kb);
  struct Case {
    const char* what;
    int bits, w, h, cell;
  };
  const Case cases[] = {
      {"8-bit, cells of 32 and 4 columns left over", 8, 100, 7, 32},
      {"24-bit, cells of 16", 24, 48, 5, 16},
  };
  for (const Case& c : cases) {
    cBmpImage img;
    img.m_Width = c.w;
    img.m_Height = c.h;
    img.m_BitCount = c.bits;
    img.m_Pixels.resize(size_t(c.w) * c.h * (c.bits / 8));
    for (int i = 0; i < 256; ++i)
      img.m_Palette[i][0] = uint8_t(i * 5), img.m_Palette[i][1] = uint8_t(i * 3), img.m_Palette[i][2] = uint8_t(i);
    img.m_Palette[3][0] = kb, img.m_Palette[3][1] = kg, img.m_Palette[3][2] = kr;  // the key
    for (size_t i = 0; i < img.m_Pixels.size(); ++i) img.m_Pixels[i] = uint8_t(i * 13 + i / 7);
    if (c.bits == 8) {
      for (size_t i = 0; i < img.m_Pixels.size(); i += 6) img.m_Pixels[i] = 3;
    } else {
      for (size_t i = 0; i < img.m_Pixels.size(); i += 15)
        img.m_Pixels[i] = kb, img.m_Pixels[i + 1] = kg, img.m_Pixels[i + 2] = kr;
    }
    WriteFileBytes("bmp\\Sheet.bmp", BmpEncode(img));
    DDSURFACEDATA mirrored, plain, drawn;
    ASSERT_EQ(DDCreateFromFile(&mirrored, "bmp\\Sheet.bmp", 1, 32, 0, 0, 0, c.cell, 0, 0), 0) << c.what;
    ASSERT_EQ(DDCreateFromFile(&plain, "bmp\\Sheet.bmp", 1, 32, 0, 0, 0, 0, 0, 0), 0) << c.what;
    ASSERT_TRUE(DDCreateOffScreen(&drawn, c.w, c.h, 1, 0, 0, 0)) << c.what;
    CreateMirrorSurface(&drawn, &plain, c.cell, 0);
    DDFlushQuads();
    const std::vector<uint32_t> want = Texels(drawn.lpDT->lpTexture), got = Texels(mirrored.lpDT->lpTexture),
                                source = Texels(plain.lpDT->lpTexture);
    DDFreeSurface(&mirrored);
    DDFreeSurface(&plain);
    DDFreeSurface(&drawn);
    ASSERT_EQ(want.size(), size_t(c.w) * c.h) << c.what;
    ASSERT_EQ(want.size(), got.size()) << c.what;
    int keyed = 0;
    for (size_t i = 0; i < got.size(); ++i) {
      keyed += (source[i] >> 24) == 0;
      ASSERT_EQ(got[i], want[i]) << c.what << " texel " << i % c.w << "," << i / c.w;
    }
    EXPECT_GT(keyed, 0) << c.what << ": the sheet has keyed texels";
    EXPECT_NE(got, source) << c.what << ": the sheet is mirrored";
  }
}

}  // namespace
