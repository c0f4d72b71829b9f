// Text on surfaces: four cFont objects draw Shift-JIS text with GDI onto
// DirectDraw surfaces or with a D3DX font and sprite into Direct3D render
// targets; proportional or on a character grid, with symbol cells for the
// lowercase letters, framed boxes and pre-rendered digit strips.
#pragma once
#include "game/platform/dd_surface.h"
#include "game/platform/dd_text_layout.h"

struct HFONT__;
struct ID3DXFont;
struct ID3DXSprite;

// Settings of one font (four in a static table).
struct FONTSETTING {
  char szFace[256];
  int nCharWidth;  // 0 = the font's own
  int nCharHeight;
  int nPitch;       // grid cell width; 0 = proportional
  int nLineHeight;  // line advance and grid cell height
  int nColor;       // palette number
  int nFrameRow;    // standard table row of the box picture
  int nFrameSize;
  int nFrameColor;  // palette number
  int nSymbolRow;   // standard table row of the symbol sheet
};
// The four default settings (face "ＭＳ ゴシック"); the Game shell may
// overwrite the faces before CreateFonts.
extern FONTSETTING FontSettings[kFontCount];

enum { kCentreBox = 10000, kPrintfBufferSize = 256, kPrintfBoxBufferSize = 512 };
// A font's making at least this long is a report log line ("Time : Font made").
enum { kSlowFontMs = 20 };

class cFont {
 public:
  cFont() = default;
  ~cFont();
  cFont(const cFont&) = delete;
  cFont& operator=(const cFont&) = delete;

  // Takes the settings and the colour; the mode's font objects are made on
  // the first text drawn or measured (Realize), so that a start-up pays only
  // for the fonts its first frame shows. The frame and symbol records are
  // not owned.
  void Create(const char* szFace, int nCharWidth, int nCharHeight, int nPitch, int nLineHeight, int nColor,
              DDSURFACEDATA* lpFrame, int nFrameSize, int nFrameColor, DDSURFACEDATA* lpSymbols);
  // Releases the font objects (also done by the destructor).
  void Release();
  // Makes the mode's font objects if not yet tried; whether the font can draw.
  bool Realize();
  // The GDI font (DirectDraw mode), made if need be; null in Direct3D mode.
  HFONT__* GdiFont();
  void Draw(DDSURFACEDATA* lpDest, int x, int y, const char* text, int bNoSymbols);
  // Formats into a 256-byte buffer (longer texts are cut) and draws.
  void Printf(DDSURFACEDATA* lpDest, int x, int y, const char* format, ...);
  // The box picture's top-left w x h inside a frame; x or y 10000 centres it.
  void DrawFrame(DDSURFACEDATA* lpDest, int x, int y, int w, int h);
  void DrawBox(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* text, int nMargin);
  // A box around a text; w or h 0 sizes it from the text.
  void DrawBoxEx(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* text, int nMargin);
  // Formats into a 512-byte buffer (longer texts are cut) and draws a box.
  void PrintfBox(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* format, ...);
  // Direct3D: after a device reset.
  void OnResetDevice();
  // Direct3D: before a device reset.
  void OnLostDevice();
  // The box size DrawBoxEx would use for a text (w, h 0 = measure).
  void MeasureBox(DDSURFACEDATA* lpDest, const char* text, int nMargin, int* w, int* h);

  int nSerial = 0;
  HFONT__* hFont = nullptr;
  ID3DXFont* lpD3DXFont = nullptr;
  ID3DXSprite* lpSprite = nullptr;
  char* szFace = nullptr;
  int nCharWidth = 0, nCharHeight = 0, nPitch = 0, nLineHeight = 0, nColor = 0;
  uint32_t dwColor = 0;
  int bCentre = 0;
  DDSURFACEDATA* lpFrame = nullptr;
  int nFrameSize = 0, nFrameColor = 0;
  DDSURFACEDATA* lpSymbols = nullptr;
  int bSymbols = 0;

 private:
  int bRealizeTried = 0;  // one attempt at the objects per Create
  void Layout(DDSURFACEDATA* lpDest, void* hDC, int x, int y, const char* text, int bSymbolsOn);
  void DrawSymbols(DDSURFACEDATA* lpDest, int x, int y, const char* text);
  void MeasureChar(void* hDC, const char* p, int n, int* w, int* h);
};

// Font i from settings i, frame and symbol records from Display.lpSDTable. Returns 1.
int CreateFonts(cFont* fonts, const FONTSETTING* settings, int nCount);
// Digit strip i (nPitch x 10 by nLineHeight) for font i, drawn once. Returns 1.
int CreateDigitSurfaces(DDSURFACEDATA* records, const DDSURFACEDESCRIPTOR* descs, int nCount, cFont* fonts,
                        const FONTSETTING* settings);
void RenderDigits(DDSURFACEDATA* lpSD, cFont* font);
// After a Direct3D device reset: draws again the digit strips that the reset
// re-created blank (bRecreated) and clears their flag; nothing otherwise.
void RedrawRecreatedDigits(DDSURFACEDATA* records, cFont* fonts, int nCount);
// The Direct3D fonts in creation order (walked by the device reset).
cList<cFont*>& DDFontList();
