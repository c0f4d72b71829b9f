// The database window's rules that need no screen: the name a record takes
// from its file, the count the "データ数" button shows and sets, the
// animation preview (its pattern, the frame it shows tick by tick) and the
// sample controls of the two animation pages.
#pragma once
#include <cstdint>
#include <string>

#include "common/anime_stepper.h"
#include "editor/data/database_records.h"

// "ファイル名と同じ": the path's file name (after the last '\' or '/')
// without everything from its last '.'. False when the file name has no
// '.' (the name is then left as it is).
bool NameFromFile(const std::string& path, std::string* name);

// "データ数": the count the button proposes (records past the hidden
// leading ones) and the list length a chosen count gives (the hidden
// records kept).
inline int ShownDataCount(int records, int hidden) { return records - hidden < 0 ? 0 : records - hidden; }
inline int ListSizeForCount(int count, int hidden) { return count + hidden; }

// The preview's pattern of an animation: one step per frame (its frame,
// display time x 6 ticks), then the step that goes back to step 0.
cAnimePattern PreviewPattern(const cEdAnime& anime);
// The preview player both animation pages share; it keeps the pattern
// built last.
extern cAnimeStepper PreviewStepper;
// Gives PreviewStepper the animation's pattern, started at its first step.
void SetPreviewAnime(const cEdAnime& anime);
void SetPreviewAnime(cAnimeStepper& stepper, const cEdAnime& anime);

// The frame the preview draws: the start frame, the set's flight shift on
// the flight slots (2 and 3; slot -1 on the anime page) and the stepper's
// frame (stepped one tick first when advance is set), as a 16-bit value.
int16_t PreviewFrame(cAnimeStepper& stepper, int start_frame, int slot, int fly_shift, int advance);

// What the sample kind makes of the sample controls.
struct cSampleControls {
  bool m_bFrameEnabled = true;  // 1038 コマ（開始位置）
  bool m_bFrameRange = false;   // the frame's range is set (else it is kept)
  int m_FrameMin = 0, m_FrameMax = 0;
  int m_GraphicMin = 1, m_GraphicMax = 119;  // 1036
  bool m_bPicker = true;                     // 1446 一覧
};
// kind: the sample kind (kSample...); own_bitmaps: records of the
// Bmp_CharaExc list (record 0 included).
cSampleControls SampleControls(int kind, int own_bitmaps);

// The longest path the sound and music trials hand on: the players copy
// it into a 260-byte buffer with its ending zero.
enum { kPlayPathBuffer = 260 };
inline bool FitsPlayBuffer(const std::string& path) { return path.size() < kPlayPathBuffer; }
