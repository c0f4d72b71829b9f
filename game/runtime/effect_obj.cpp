// Effect and picture objects, and the screen-effect run.
#include "game/runtime/effect_obj.h"

#include "game/data/game_globals.h"
#include "game/runtime/display_objects_platform.h"
#include "game/runtime/play_scene.h"

namespace {
int NextObjectId = 0;

// The index is cut to 16 bits before the lookup, so the object constructors and EffectFrames read
// the same entry for an index and that index plus 65536.
const cEdEffect& EffectEntry(int index) { return Database.m_vEffect.At((int16_t)index); }

// Without a play scene the camera counts as 0, so Draw passes stage dots through unchanged as
// screen dots.
double CameraX() { return PlayScene ? PlayScene->m_ScrollX.m_dPos : 0.0; }
double CameraY() { return PlayScene ? PlayScene->m_ScrollY.m_dPos : 0.0; }
}  // namespace

cEffectObj::cEffectObj(int index, double x, double y, int width, int height, int pause) {
  m_nIndex = (int16_t)index;
  m_dX = x;
  m_dY = y;
  m_nWidth = width;
  m_nHeight = height;
  m_bPause = pause;
  // Only the width is compared with the entry's cell width, so a change of height alone leaves the
  // object unscaled.
  m_bScaled = EffectEntry(index).m_nCellW != width ? 1 : 0;
  m_nId = ++NextObjectId;
  StartAnime(index);
}

cEffectObj::cEffectObj(int index, const double a[4], const double b[4], int scale) {
  m_nIndex = (int16_t)index;
  m_bPause = 0;
  const cEdEffect& e = EffectEntry(index);
  // The scale is cut to a signed byte: 255 becomes -1, which takes the unscaled branch below.
  scale = (int8_t)scale;
  const int m = e.m_bAllowHuge ? scale : 1;
  if (e.m_bAllowHuge && scale > 1) {
    m_bScaled = 1;
    m_nWidth = scale * e.m_nCellW;
    m_nHeight = scale * e.m_nCellH;
  } else {
    m_bScaled = 0;
    m_nWidth = e.m_nCellW;
    m_nHeight = e.m_nCellH;
  }
  double l = a[0] > b[0] ? a[0] : b[0], t = a[1] > b[1] ? a[1] : b[1];
  double r = a[2] < b[2] ? a[2] : b[2], bo = a[3] < b[3] ? a[3] : b[3];
  // Boxes that do not overlap give an empty rectangle at 0, so the effect is centred near the
  // stage origin.
  if (l > r || t > bo) l = t = r = bo = 0;
  // With l 10, r 29 and a width of 32: int(20) >> 1 is 10, so m_dX is 10 + 10 - 16 = 4.
  m_dX = l + (int(r - l + 1) >> 1) - (m_nWidth >> 1);
  m_dY = t + (int(bo - t + 1) >> 1) - (m_nHeight >> 1);
  // The jitter, x first: up to 4 m dots off the centre.
  const int span = 8 * m + 1;
  // The x offset draws its random number before the y offset, so swapping these lines moves
  // effects for the same random sequence.
  m_dX += PlayRand() % span - 4 * m;
  m_dY += PlayRand() % span - 4 * m;
  m_nId = ++NextObjectId;
  StartAnime(index);
}

void cEffectObj::StartAnime(int index) {
  m_Anime.m_Patterns.resize(1);
  // Without step lists the one pattern keeps its default value.
  if (!EffectSteps.empty()) m_Anime.m_Patterns[0] = EffectSteps.At((int16_t)index);
  m_Anime.Set(0, 1);
}

int cEffectObj::Draw(int frozen) {
  // An entry without frames returns 1 at once, so the caller erases the object before anything is
  // drawn.
  if (EffectEntry(m_nIndex).m_vFrames.empty()) return 1;
  int f;
  // The animation advances when m_bPause is set or the play is not frozen; otherwise the current
  // frame is drawn again.
  if (m_bPause || !frozen) {
    f = m_Anime.Step();
    if (f == kAnimeEnd) return 1;
  } else {
    f = m_Anime.GetFrame();
  }
  // The camera is subtracted before truncation: x 10.3 with camera 0.6 gives 9, where
  // cPictureObj::Draw gives 10 - 0 = 10.
  DrawEffectFrame(*this, f, int(m_dX - CameraX()), int(m_dY - CameraY()));
  return 0;
}

int EffectFrames(int index) {
  const cEdEffect& e = EffectEntry(index);
  int64_t sum = 0;
  // A 64-bit sum is clamped to the int range; frame times 2, 3 and 5 give 60, and an empty list
  // gives 0.
  for (const cEdEffectFrame& f : e.m_vFrames) sum += int64_t(f.m_nTime) * 6;
  return sum > 0x7fffffff ? 0x7fffffff : sum < 0 ? 0 : int(sum);
}

cPictureObj::cPictureObj(int index, double x, double y, int width, int height, int front, int percent,
                         int show_mode, int time, int pause) {
  m_nIndex = (int16_t)index;
  m_dX = x;
  m_dY = y;
  m_nWidth = width;
  m_nHeight = height;
  m_bFront = front;
  m_bScaled = percent != 100 ? 1 : 0;
  m_nShowMode = show_mode;
  m_nTime = time;
  m_bPause = pause;
  m_nId = ++NextObjectId;
}

int cPictureObj::Draw(int b, int frozen) {
  if (m_nShowMode == 2 && (m_bPause || !frozen)) {
    // Only show mode 2 counts down; with time 3 the picture draws three frames and the fourth call
    // returns 1.
    if (--m_nTime < 0) return 1;
  }
  DrawPictureSurface(*this, b, int(m_dX) - int(CameraX()), int(m_dY) - int(CameraY()));
  return 0;
}

// ---- The screen-effect run ----

namespace {
const cScrEffectPreset* ScrPreset(int index, int reversed) {
  // An empty table gives null, so Start and Restart then keep the run's current values.
  cVector<cScrEffectPreset>& table = reversed ? ScrEffectTemplatesRev : ScrEffectTemplates;
  if (table.empty()) return nullptr;
  return &table.At(index);
}

void CopyScrValues(cScrEffectRun& run, const cScrEffectPreset& p) {
  run.m_pEntry = p.m_pEntry;
  run.m_dValue = p.m_dValue;
  run.m_dWork = p.m_dWork;
  run.m_dStep = p.m_dStep;
  run.m_nWork = p.m_nWork;
  run.m_nToggle = p.m_nToggle;
}
}  // namespace

void cScrEffectRun::Start(int index, int exec_type, int loop) {
  index = (int16_t)index;
  // Index 0, after the 16-bit cut, resets every member to its default, which stops the run.
  if (index == 0) {
    *this = cScrEffectRun();
    return;
  }
  if (const cScrEffectPreset* p = ScrPreset(index, exec_type == 1)) CopyScrValues(*this, *p);
  m_bReversed = exec_type == 1;
  m_nIndex = index;
  m_nExecType = exec_type;
  m_bLoop = loop;
}

void cScrEffectRun::Restart() {
  // Only execution type 2 flips direction here; the other types reload the preset of the same
  // table.
  if (m_nExecType == 2) m_bReversed = !m_bReversed;
  if (const cScrEffectPreset* p = ScrPreset((int16_t)m_nIndex, m_bReversed)) CopyScrValues(*this, *p);
}

// Start 0, end 10, step 4: values 4 and 8 return 0, and 12 has passed the end.
int cScrEffectRun::Step(int start, int end, double step) {
  if (start > end) {
    m_dValue -= step;
    if (int(m_dValue) >= end) return 0;
  } else {
    m_dValue += step;
    if (int(m_dValue) <= end) return 0;
  }
  // Type 2 restarts once after its forward half, flipped to reversed, and ends after the reverse
  // half unless loop is set.
  if (m_bLoop || (m_nExecType == 2 && !m_bReversed)) {
    Restart();
    return 0;
  }
  return 1;
}
