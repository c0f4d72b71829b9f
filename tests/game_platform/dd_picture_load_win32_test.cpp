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

// A w x h picture of bits per pixel, every pixel 0.
cBmpImage BlankPicture(int bits, int w, int h) {
  cBmpImage img;
  img.m_Width = w;
  img.m_Height = h;
  img.m_BitCount = bits;
  img.m_Pixels.resize(size_t(w) * h * (bits / 8));
  return img;
}

// got holds the w x h texels of want, every one, and the picture they came
// from (source, as loaded plain) has keyed texels.
void ExpectTexels(const char* what, int w, int h, const std::vector<uint32_t>& got,
                  const std::vector<uint32_t>& want, const std::vector<uint32_t>& source) {
  ASSERT_EQ(got.size(), size_t(w) * h) << what;
  ASSERT_EQ(want.size(), got.size()) << what;
  ASSERT_EQ(source.size(), got.size()) << what;
  int keyed = 0;
  for (size_t i = 0; i < got.size(); ++i) {
    keyed += (source[i] >> 24) == 0;
    ASSERT_EQ(got[i], want[i]) << what << " texel " << i % w << "," << i / w;
  }
  EXPECT_GT(keyed, 0) << what << ": the picture has keyed texels";
}

class PictureLoad : public cEffectDisplayTest {
 protected:
  // Direct3D in a window at 32 bits with the test palette, and its key colour.
  bool StartWithPalette(std::string& why) {
    if (!Start({"d3d", 1, 32, 1}, why)) return false;
    LoadPalette();
    TestPaletteColour(kKey, m_KeyRed, m_KeyGreen, m_KeyBlue);
    return true;
  }
  uint8_t m_KeyRed = 0, m_KeyGreen = 0, m_KeyBlue = 0;
};

TEST_F(PictureLoad, GivesTheTexelsOfTheGeneralLoader) {
  std::string why;
  if (!StartWithPalette(why)) GTEST_SKIP() << why;
  struct Case {
    const char* what;
    int bits, w, h;
  };
  const Case cases[] = {
      {"8-bit", 8, 37, 9},
      {"24-bit, rows padded", 24, 13, 5},
  };
  for (const Case& c : cases) {
    cBmpImage img = BlankPicture(c.bits, c.w, c.h);
    if (c.bits == 8) {
      for (int i = 0; i < 256; ++i) {
        img.m_Palette[i][0] = uint8_t(i * 7), img.m_Palette[i][1] = uint8_t(255 - i), img.m_Palette[i][2] = uint8_t(i);
      }
      img.m_Palette[3][0] = m_KeyBlue, img.m_Palette[3][1] = m_KeyGreen, img.m_Palette[3][2] = m_KeyRed;  // the key
      for (size_t i = 0; i < img.m_Pixels.size(); ++i) img.m_Pixels[i] = uint8_t(i % 5 == 0 ? 3 : i * 11);
    } else {
      for (size_t i = 0; i < img.m_Pixels.size(); i += 3) {
        const bool key = (i / 3) % 4 == 1;
        img.m_Pixels[i] = key ? m_KeyBlue : uint8_t(i), img.m_Pixels[i + 1] = key ? m_KeyGreen : uint8_t(i * 3),
        img.m_Pixels[i + 2] = key ? m_KeyRed : uint8_t(200 - i);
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
    ExpectTexels(c.what, c.w, c.h, got, want, want);
  }
}

// A sheet loaded mirrored cell by cell holds the texels of the same sheet
// loaded plain and drawn mirrored cell by cell onto a blank sheet: opaque
// and keyed texels, and a width that is no whole number of cells.
TEST_F(PictureLoad, MirroredSheetGivesTheTexelsOfItsDrawnMirror) {
  std::string why;
  if (!StartWithPalette(why)) GTEST_SKIP() << why;
  struct Case {
    const char* what;
    int bits, w, h, cell;
  };
  const Case cases[] = {
      {"8-bit, cells of 32 and 4 columns left over", 8, 100, 7, 32},
      {"24-bit, cells of 16", 24, 48, 5, 16},
  };
  for (const Case& c : cases) {
    cBmpImage img = BlankPicture(c.bits, c.w, c.h);
    for (int i = 0; i < 256; ++i)
      img.m_Palette[i][0] = uint8_t(i * 5), img.m_Palette[i][1] = uint8_t(i * 3), img.m_Palette[i][2] = uint8_t(i);
    img.m_Palette[3][0] = m_KeyBlue, img.m_Palette[3][1] = m_KeyGreen, img.m_Palette[3][2] = m_KeyRed;  // the key
    for (size_t i = 0; i < img.m_Pixels.size(); ++i) img.m_Pixels[i] = uint8_t(i * 13 + i / 7);
    if (c.bits == 8) {
      for (size_t i = 0; i < img.m_Pixels.size(); i += 6) img.m_Pixels[i] = 3;
    } else {
      for (size_t i = 0; i < img.m_Pixels.size(); i += 15)
        img.m_Pixels[i] = m_KeyBlue, img.m_Pixels[i + 1] = m_KeyGreen, img.m_Pixels[i + 2] = m_KeyRed;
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
    ExpectTexels(c.what, c.w, c.h, got, want, source);
    EXPECT_NE(got, source) << c.what << ": the sheet is mirrored";
  }
}

}  // namespace
