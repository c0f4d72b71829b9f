// Default data and the project load of the Editor: data\ made from
// default\ when it is missing, every project file loaded from data\, else
// from default\, else built from defaults (and in the two fallback cases
// written to data\), the project palettes, the pictures the editors show,
// and the stage edited last reopened.
#pragma once
#include <cstdint>
#include <vector>

#include "editor/data/default_data.h"  // CreateDefaultData
#include "editor/data/replaced_files.h"

// What the project load tells the stage editor's state (the current stage
// path and the stage-open flag, the undo history). The Editor shell sets
// the hooks; unset hooks are skipped.
struct cStageEditHooks {
  void (*m_pSetStage)(const char* path, int open) = nullptr;
  void (*m_pAllocHistory)(int depth, int pitch, int height) = nullptr;
};
extern cStageEditHooks StageEditHooks;

// The whole project load; 0 after its own message when the project cannot
// be used. Damaged project files it replaced are listed in one warning box,
// after the files of replaced (found damaged before the load).
int LoadProject(std::vector<cReplacedFile> replaced = {});
// Loads the stage at path into EditStage (repairing a broken file from its
// work copy first); on failure the stage-open error box and a new 32 x 32
// stage. Then the undo history
// is allocated. 1 when the stage was loaded.
int ReopenLastStage(const char* path);

// The 256 colours of bmp\plt\Palette2.bmp that the bitmap conversion tool
// converts pictures to (blue, green, red, reserved).
extern uint8_t ConvertPalette[256][4];

// The picture slots: 0 the first background layer of the stage, 1 the
// block sheet, 2..17 the character sheets (each twice, the second mirrored
// per 32-dot cell), 18 items, 19 small items, 20 shots, 21 marks, 22 the
// world map backdrop, 23 map chips, 24 world events, 25 symbols, 26
// accessories, 27..31 the composite palette pictures ("E": an empty 8-bit
// 256 x 480 picture with a mask).
enum { kPictureSlotCount = 32, kPictureSlotStageBack = 0, kPictureSlotWorldBack = 22 };
struct cPictureSlotInfo {
  const char* m_pName;  // the initial file name
  int m_bMask;
  int m_nCellW;  // mirror columns of cells this wide (0: none)
};
extern const cPictureSlotInfo PictureSlotTable[kPictureSlotCount];
// The file name slot i loads now: the stage's first background picture for
// slot 0, the world map backdrop for slot 22, the table's name otherwise.
const char* PictureSlotName(int slot);
// Steps 12 to 14 of the project load: the picture slots, the composite
// palette pictures and the characters' own bitmaps. The Windows build
// loads them into its bitmaps; the native build reads each file the same
// way and reports the same failures. 1, or 0 after the message.
int LoadProjectPictures();
