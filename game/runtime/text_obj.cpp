// Text objects: construction, the '#' escapes, placement and the frame's
// drawing with its time.
#include "game/runtime/text_obj.h"

#include <cstdio>

#include "common/text_limiter.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/chara_draw.h"
#include "game/runtime/display_objects_platform.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"

namespace {
// Pre-incremented in the constructor, so the first object gets id 1 and 0 is never handed out.
int NextTextId = 0;

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// An escape's index: the decimal number of its digits, or 256 for a number
// above 255 however many digits it has.
int EscapeIndex(const std::string& digits) {
  // Returns 256 as soon as the running value passes 255, so a long run of digits never overflows
  // n; "0012" gives 12 and "300" gives 256.
  int n = 0;
  for (char c : digits) {
    n = n * 10 + (c - '0');
    if (n > 255) return 256;
  }
  return n;
}
}  // namespace

cTextObj::cTextObj(const cTextArgs& a) {
  m_nKind = a.kind;
  m_strText = a.text ? a.text : "";
  m_nIconKind = a.icon_kind;
  m_nIconNo = a.icon_no;
  m_nIconFrame = a.icon_frame;
  m_nPos = a.pos;
  m_nBlX = a.bl_x;
  m_nBlY = a.bl_y;
  m_nOffX = a.off_x;
  m_nOffY = a.off_y;
  m_bKeepOnScreen = a.keep_on_screen;
  m_nShowMode = a.show_mode;
  // Escapes are expanded before measuring, so the size fits the text as it will be shown.
  if (a.expand) ExpandEscapes(m_strText);
  // A message is its measured extent plus 2 each way, the two icon kinds are a fixed 16x16, and
  // kind 0 keeps 0x0.
  if (m_nKind == kTextMessage) {
    int w = 0, h = 0;
    MessageTextExtent(m_strText, &w, &h);
    m_nWidth = w + 2;
    m_nHeight = h + 2;
  } else if (m_nKind == kTextIcon || m_nKind == kTextExtraLife) {
    m_nWidth = m_nHeight = 16;
  }
  m_nTime = a.time;
  m_bPause = a.pause;
  m_nOwnerId = a.owner_id;
  m_dZoom = 0.0;
  // Only a show-until-key object that does not continue an earlier one zooms in; Draw then shows a
  // growing frame for 9 frames before the text itself.
  m_bZoom = (a.show_mode == kShowUntilKey && !a.continued) ? 1 : 0;
  // The id is taken before the early returns, so every kind of object, and a message whose surface
  // failed, gets one.
  m_nId = ++NextTextId;
  if (m_nKind != kTextMessage) return;
  // On failure both pointers are nulled and PlayPostClose is called; Draw then returns 0 for this
  // message while it still counts its time.
  if (!CreateTextSurface(m_nWidth, m_nHeight, &m_pSurface, &m_pSurfaceDesc)) {
    m_pSurface = nullptr;
    m_pSurfaceDesc = nullptr;
    PlayPostClose();
    return;
  }
  RenderText(*this);
}

// Pads to width only when width is at least the digit count, then blanks leading zeros unless zero
// is set, keeping the last digit; v=-7, width 3 gives "-  7", or "-007" with zero; v=1234, width 2
// gives "1234".
std::string cTextObj::FormatEscapeValue(int32_t v, int width, int zero, int plus) {
  // The magnitude in 64 bits, so the most negative value has its digits.
  const int64_t mag = v < 0 ? -(int64_t)v : (int64_t)v;
  int d = 1;
  for (int64_t m = mag; m >= 10; m /= 10) ++d;
  if (width != 0 && width >= d) d = width;
  std::string s(d, '0');
  int64_t m = mag;
  for (int k = d - 1; k >= 0; --k, m /= 10) s[k] = char('0' + m % 10);
  if (!zero)
    for (int k = 0; k + 1 < d && s[k] == '0'; ++k) s[k] = ' ';
  if (v < 0)
    s.insert(s.begin(), '-');
  else if (plus)
    s.insert(s.begin(), '+');
  return s;
}

void cTextObj::ExpandEscapes(std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c0 = (unsigned char)text[i];
    // A double-byte pair is skipped whole, so a trail byte equal to '#' is never read as an
    // escape.
    if (SjisIsLead(c0) && i + 1 < text.size() && SjisIsTrail((unsigned char)text[i + 1])) {
      i += 2;
      continue;
    }
    if (c0 != '#' || i + 1 >= text.size()) {
      ++i;
      continue;
    }
    std::string digits;
    bool common = false, stage = false, width_mode = false, zero = false, plus = false;
    int width = 0;
    size_t len = 1;
    // Digits and C/S/_ may come in any order until '_'; after it each digit replaces the width, so
    // the last one wins. The escape ends at the first other character, and a '.' ending it is
    // swallowed: "#C1." replaces 4 characters.
    for (size_t k = 1;; ++k) {
      const unsigned char c = (unsigned char)text[i + k];
      bool taken = true;
      if (!width_mode) {
        if (IsDigit(c))
          digits += char(c);
        else if (c == 'C' || c == 'c')
          common = true;
        else if (c == 'S' || c == 's')
          stage = true;
        else if (c == '_')
          width_mode = true;
        else
          taken = false;
      } else {
        if (IsDigit(c))
          width = c - '0';
        else if (c == 'P' || c == 'p')
          plus = true;
        else if (c == 'Z' || c == 'z')
          zero = true;
        else
          taken = false;
      }
      if (!taken) {
        len = c == '.' ? k + 1 : k;
        break;
      }
      // At the end of the text the escape runs to the last character, which also keeps text[i + k]
      // inside the string.
      if (i + k + 1 >= text.size()) {
        len = k + 1;
        break;
      }
    }
    bool found = false;
    int32_t value = 0;
    // With both C and S present the common variable wins; index 0 or above 255 is left unexpanded.
    if (common && !digits.empty()) {
      const int n = EscapeIndex(digits);
      if (n > 0 && n < 256 && PlayData.m_CommonVar.InRange(n)) {
        value = PlayData.m_CommonVar[n];
        found = true;
      }
    } else if (stage && !digits.empty()) {
      const int n = EscapeIndex(digits);
      if (n > 0 && n < 256 && PlayScene && !PlayScene->m_vStageVar.empty()) {
        // Index 255 is one past the stage variables: the guarded access
        // reports it and shows element 0.
        value = PlayScene->m_vStageVar.At(n);
        found = true;
      }
    }
    if (!found) {
      // An escape that cannot be resolved stays in the text as written, and scanning resumes just
      // after its '#'.
      ++i;
      continue;
    }
    const std::string s = FormatEscapeValue(value, width, zero, plus);
    text.replace(i, len, s);
    // Skips the inserted digits and sign, so the value itself is never scanned again.
    i += s.size();
  }
}

int cTextObj::Place(int* px, int* py) const {
  const int w = m_nWidth, h = m_nHeight;
  const double sx = PlayScene ? PlayScene->m_ScrollX.m_dPos : 0.0;
  const double sy = PlayScene ? PlayScene->m_ScrollY.m_dPos : 0.0;
  int x = 0, y = 0;
  // Screen is 640x480: mode 0 centres on it (w=101, h=21 gives 270,230); 1-6 follow the owner, 7
  // takes blocks as screen pixels, 8 takes stage blocks past the scroll border, minus the camera.
  switch (m_nPos) {
    case 0:
      x = m_nOffX - (w >> 1) + 320;
      y = m_nOffY - (h >> 1) + 240;
      break;
    case 1: case 2: case 3: case 4: case 5: case 6: {
      const cCharaBase* owner = FindCharaById(m_nOwnerId);
      if (!owner) return 0;
      const int ox = int(owner->m_dX - sx), oy = int(owner->m_dY - sy);
      x = ox + (owner->m_nGfxW >> 1) - owner->m_nGfxOffX - (w >> 1) + m_nOffX;
      // 1 and 4 sit above the owner's graphic, 2 and 5 one pixel below it, the rest vertically
      // centred on it.
      if (m_nPos == 1 || m_nPos == 4)
        y = oy - owner->m_nGfxOffY - h + m_nOffY;
      else if (m_nPos == 2 || m_nPos == 5)
        y = oy - owner->m_nGfxOffY + owner->m_nGfxH + m_nOffY + 1;
      else
        y = oy - owner->m_nGfxOffY + (owner->m_nGfxH >> 1) - (h >> 1) + m_nOffY;
      break;
    }
    case 7:
      x = m_nBlX * 32 + m_nOffX;
      y = m_nBlY * 32 + m_nOffY;
      break;
    case 8: {
      const int bx = PlayScene ? PlayScene->m_ScrollX.m_nBorder : 10;
      const int by = PlayScene ? PlayScene->m_ScrollY.m_nBorder : 10;
      x = int(double((m_nBlX + bx) * 32 + m_nOffX) - sx);
      y = int(double((m_nBlY + by) * 32 + m_nOffY) - sy);
      break;
    }
    default:
      return 0;
  }
  // Keeps x in 0..640-w and y in 20..480-h; with w=100 an x of 545 becomes 540.
  if (m_bKeepOnScreen) {
    if (x < 0)
      x = 0;
    else if (x + w >= 639)
      x = 640 - w;
    if (y < 20)
      y = 20;
    else if (y + h >= 479)
      y = 480 - h;
  }
  *px = x;
  *py = y;
  return 1;
}

void cTextObj::ReleaseSurface() {
  if (!m_pSurface) return;
  RemoveTextSurface(m_pSurface);
  m_pSurface = nullptr;
  m_pSurfaceDesc = nullptr;
}

int cTextObj::Draw(int frozen) {
  // A pausing object counts down even while the play is frozen; with time 3 it draws three more
  // frames and ends on the fourth call.
  if (m_nShowMode == kShowForTime && (m_bPause || !frozen)) {
    if (--m_nTime < 0) {
      ReleaseSurface();
      return 1;
    }
  }
  int x = 0, y = 0;
  if (!Place(&x, &y)) {
    // A message whose owner has gone ends with it; anything else without a
    // place draws nothing while its time counts on.
    if (m_nKind == kTextMessage && m_nPos >= 1 && m_nPos <= 6) {
      ReleaseSurface();
      return 1;
    }
    return 0;
  }
  switch (m_nKind) {
    case kTextMessage: {
      if (!m_pSurface) return 0;
      // After the text surfaces were restored the text is rendered into its surface again.
      if (TakeTextSurfacesRestored()) RenderText(*this);
      if (m_strText.empty()) return 0;
      if (m_bZoom) {
        m_dZoom += 1;
        if (m_dZoom < 10) {
          const double s = m_dZoom * 0.1;
          const int w = m_nWidth, h = m_nHeight;
          // The frame is scaled about the object's centre, from 0.1 to 0.9 of its size.
          DrawTextFrame(int(x + (w >> 1) - (w >> 1) * s), int(y + (h >> 1) - (h >> 1) * s), int(w * s),
                        int(h * s));
          return 0;
        }
      }
      DrawTextSurface(*this, x, y);
      break;
    }
    case kTextIcon:
    case kTextExtraLife:
      // The icon rises as its time runs down: at time 30 it is at y, at time 10 it is 5 pixels
      // higher.
      DrawTextIcon(*this, x, y - ((30 - m_nTime) >> 2));
      break;
    default:
      break;
  }
  return 0;
}

void FixedPitchExtent(int char_pitch, int line_pitch, const char* text, int* width, int* height) {
  int w = 0, h = 0;
  // A null text counts as empty, and a text ending in '\n' has a final empty line, so "ab\n" is
  // two lines high.
  const std::string all = text ? text : "";
  size_t start = 0;
  for (;;) {
    const size_t end = all.find('\n', start);
    const std::string line = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const int lw = CountTextChars(line.c_str()) * char_pitch;
    if (lw > w) w = lw;
    h += line_pitch;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  *width = w;
  *height = h;
}
