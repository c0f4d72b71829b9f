#include "editor/tools/database_rules.h"

#include "common/paths.h"

cAnimeStepper PreviewStepper;

bool NameFromFile(const std::string& path, std::string* name) {
  // Only a real separator ends the folder: "表" (95 5C) ends in a byte equal to "\".
  const size_t start = PathNameStart(path), dot = PathExtDot(path);
  if (dot == std::string::npos) return false;
  if (name) *name = path.substr(start, dot - start);
  return true;
}

cAnimePattern PreviewPattern(const cEdAnime& anime) {
  cAnimePattern pattern;
  for (const cEdAnimeFrame& f : anime.m_vFrames) {
    cAnimeStep step;
    step.m_Frame = f.m_nFrame;
    step.m_Ticks = f.m_nTime * 6;
    pattern.push_back(step);
  }
  cAnimeStep restart;
  restart.m_Frame = kAnimeRestart;
  pattern.push_back(restart);
  return pattern;
}

void SetPreviewAnime(cAnimeStepper& stepper, const cEdAnime& anime) { stepper.Assign(PreviewPattern(anime)); }
void SetPreviewAnime(const cEdAnime& anime) { SetPreviewAnime(PreviewStepper, anime); }

int16_t PreviewFrame(cAnimeStepper& stepper, int start_frame, int slot, int fly_shift, int advance) {
  int frame = start_frame;
  if (slot >= 2) frame += fly_shift;
  // A pattern without frames (a damaged file) holds only its restart code.
  const int step = advance ? stepper.Step() : stepper.GetFrame();
  if (step >= 0) frame += step;
  return static_cast<int16_t>(frame);
}

cSampleControls SampleControls(int kind, int own_bitmaps) {
  cSampleControls c;
  switch (kind) {
    case kSampleChara:
      c.m_bFrameRange = true;
      c.m_FrameMax = 19;
      break;
    case kSampleOwnBmp:
      c.m_bFrameRange = true;
      c.m_FrameMax = 239;
      // Record 0 is never an own bitmap; at least 1..1 so the edit keeps a
      // range even before the list is padded.
      c.m_GraphicMax = own_bitmaps - 1 < 1 ? 1 : own_bitmaps - 1;
      c.m_bPicker = false;
      break;
    default:
      c.m_bFrameEnabled = false;
      break;
  }
  return c;
}
