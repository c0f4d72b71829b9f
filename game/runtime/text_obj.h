// cTextObj: something shown over the stage for a while. Kind 0 shows
// nothing (the game wait's timer), kind 1 a framed text rendered once into
// a surface of its own in TextSurfaces, kind 2 the rising icon of an item
// just taken, kind 3 the rising extra-life icon. The play scene keeps them
// in m_lstText and draws them after the effects, in list order.
//
// The text's '#' escapes (common and stage variables) are expanded once,
// when the object is built. What reaches the display (measuring, the text
// surface, the blits) goes through display_objects_platform.h.
#pragma once
#include <cstdint>
#include <string>

struct DDSURFACEDATA;
struct DDSURFACEDESCRIPTOR;

enum { kTextNone = 0, kTextMessage = 1, kTextIcon = 2, kTextExtraLife = 3 };
enum { kShowUntilKey = 0, kShowUntilStageEnd = 1, kShowForTime = 2 };

struct cTextArgs {
  int kind = kTextNone;
  const char* text = nullptr;
  int icon_kind = 0, icon_no = 0, icon_frame = 0;
  int pos = 0;
  int bl_x = 0, bl_y = 0;
  int off_x = 0, off_y = 0;
  int keep_on_screen = 0;
  int show_mode = kShowForTime;
  int time = 0;  // frames
  int pause = 0;
  int owner_id = 0;
  int continued = 0;
  int expand = 0;
};

class cTextObj {
 public:
  DDSURFACEDATA* m_pSurface = nullptr;
  DDSURFACEDESCRIPTOR* m_pSurfaceDesc = nullptr;
  int m_nKind = kTextNone;
  std::string m_strText;
  int m_nIconKind = 0, m_nIconNo = 0, m_nIconFrame = 0;
  int m_nPos = 0;
  int m_nBlX = 0, m_nBlY = 0;
  int m_nOffX = 0, m_nOffY = 0;
  int m_nWidth = 0, m_nHeight = 0;
  int m_bKeepOnScreen = 0;
  int m_nShowMode = kShowForTime;
  int m_nOwnerId = 0;
  int m_nTime = 0;
  int m_bPause = 0;
  int m_bZoom = 0;
  double m_dZoom = 0;
  int m_nId = 0;  // unique in the play, so a pausing command finds its own object

  cTextObj() = default;
  // Builds the object: escapes, size, and for kind 1 its text surface
  // (without one, after a failed creation, it draws nothing).
  explicit cTextObj(const cTextArgs& a);

  // Replaces the '#' escapes of text in place by the values of common
  // (#C) and stage (#S) variables: #C1. #S12_3z. #C7_2p (see the .cpp).
  static void ExpandEscapes(std::string& text);
  // The value formatted as an escape's width, zero and plus flags ask.
  static std::string FormatEscapeValue(int32_t v, int width, int zero, int plus);

  // Top-left corner on the screen for the current camera; 0 when the
  // object has no place (its owner is gone, a mode outside 0-8).
  int Place(int* x, int* y) const;
  // One frame: 1 when the object has ended (the caller erases it).
  int Draw(int frozen);
  // Gives back the text surface (kind 1), once.
  void ReleaseSurface();
};

// Width and height of a multi-line text from a fixed character pitch: a
// double-byte character counts once; every line, empty ones too, adds the
// line pitch. Lines of any length are measured.
void FixedPitchExtent(int char_pitch, int line_pitch, const char* text, int* width, int* height);
