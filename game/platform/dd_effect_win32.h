// Windows-side helpers shared by the effect files: the surface mapping and
// the lock pair of the pixel effects, and the drawing of one quad in
// Direct3D mode.
#pragma once
#include "game/platform/dd_display_win32.h"
#include "game/platform/pixel_buffer.h"
#include "game/platform/pixel_quad.h"

// Direct3D: the record's twin when it has one, then the virtual back buffer
// in place of BackBuffer while that is on. Nothing in DirectDraw mode.
void DDEffectMap(DDSURFACEDATA** lplpSD);

// The pixel value that counts as transparent: dwTransparentPixel in
// Direct3D mode, dwTransparent in DirectDraw mode.
uint32_t DDEffectTransparent();

// The bits per pixel of locked surfaces: 32 in Direct3D mode, else the display's.
inline int DDEffectBpp() { return DDIsD3D() ? 32 : Display.nBpp; }

// Locks the destination, then the source, for pixel work (the records are
// mapped first in Direct3D mode when map is set); unlocks the source, then
// the destination, when it goes out of scope. A record locked as both is
// locked once. A failed lock releases what was locked (the lock reports it).
class cEffectLock {
 public:
  cEffectLock(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, bool map = true);
  ~cEffectLock() { Unlock(); }
  cEffectLock(const cEffectLock&) = delete;
  cEffectLock& operator=(const cEffectLock&) = delete;

  bool Ok() const { return m_bOk; }
  const cPixelBuffer& Dest() const { return m_Dest; }
  const cPixelBuffer& Src() const { return m_Src; }
  void Unlock();

 private:
  cLockSurface m_DestLock, m_SrcLock;
  cPixelBuffer m_Dest, m_Src;
  bool m_bOk = false;
};

// Direct3D: draws the four vertices as a triangle strip into lpTarget with
// lpTexture on stage 0 (the caller sets the stage's operations first), then
// puts the render target back. False, with nothing drawn, when lpOwner has
// no vertex buffer (its Direct3D part was not made).
bool DDDrawEffectQuad(DDSURFACEDATA* lpTarget, DDSURFACEDATA* lpOwner, const cQuadVertex* v,
                      IDirect3DTexture9* lpTexture);

// Direct3D halves of the colour effects (dd_effect_color_d3d9.cpp); the
// records are already mapped and checked by the callers.
// A black quad of alpha nAlpha over the whole back buffer (or the virtual one).
void DDFadeQuadD3D(int nAlpha);
// The source quad blended toward a palette colour by the texture factor.
void DDTintQuadD3D(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                   const unsigned char* lpEntry, int nLevel);
// The source quad at half its alpha.
void DDHalfQuadD3D(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy);
// A quad of one colour over the whole surface.
void DDColorQuadD3D(DDSURFACEDATA* lpSD, uint32_t dwDiffuse);
// The rotated source quad.
void DDRotationQuadD3D(DDSURFACEDATA* lpDest, int cx, int cy, int w, int h, int px, int py, int nAngle,
                       DDSURFACEDATA* lpSrc, int sx, int sy);
// DirectDraw: entries of the display's palette (failures are ignored).
void DDSetPaletteEntriesDD(int nFirst, int nCount, const unsigned char (*lpEntries)[4]);
