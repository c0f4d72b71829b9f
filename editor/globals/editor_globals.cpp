// The Editor's global data objects, in one translation unit so that they
// are built in this order before the program's main function and destroyed
// in the reverse order at exit. The shared data model (editor/data) only
// declares them: the Game defines its own set (game/globals/game_globals.cpp),
// so each program links exactly one definition of SystemData, WorldMapData,
// CommonPalette and Database. The rows, in the Editor's fixed order:
//    4 EditConfig, 5 PrjOptionData, 6 GValInfoList
//   10 thEditStageLoad                                        (Windows)
//   11 NullRecord, 12 EditStage, 13 WorldMapData, 14 CommonPalette,
//   15 SystemData, 16 Database
//   17 CharaSpBitmaps, 18 PictureSlots (with their requests)  (Windows)
// The rows that belong to the Editor's window code live with it, built
// after these: the two edit states (rows 3 and 7,
// editor/shell/stage_edit_globals.cpp; their constructors copy records of
// the rows above) and the shell's window list and frame (rows 8 and 9,
// editor/shell/shell_globals_win32.cpp). The rows that need Windows are
// left out of the native build, whose tests and tools link this library
// for the data objects. The tables they read (paths, extensions, names:
// data_paths.h) are constants and need no construction.
#include "editor/data/editor_globals.h"

#ifdef _WIN32
#include "editor/data/editor_globals_win32.h"
#include "editor/data/stage_load_win32.h"
#endif

cEditConfig EditConfig;
cEdPrjOption PrjOptionData;
cVector<cEdValInfo> GValInfoList;
#ifdef _WIN32
cThread thEditStageLoad;
#endif
cEdNullRecord NullRecord;
cEdStage EditStage;
cEdWorldMap WorldMapData;
cEdCommonPalette CommonPalette;
cEdSystem SystemData;
cEdDatabase Database;
#ifdef _WIN32
cVector<cDib> CharaSpBitmaps;
cDib PictureSlots[kPictureSlotCount];
cDibLoadRequest PictureSlotRequests[kPictureSlotCount];
#endif

void ConnectEditorGlobals() {
  PaletteLists.m_pCommonBlocks = &CommonPalette.m_vBlockPal;
  PaletteLists.m_pCommonCharas = &CommonPalette.m_vCharaPal;
  PaletteLists.m_pCommonItems = &CommonPalette.m_vItemPal;
  PaletteLists.m_pStageBlocks = &EditStage.m_vBlockPal;
  PaletteLists.m_pStageCharas = &EditStage.m_vCharaPal;
  PaletteLists.m_pStageItems = &EditStage.m_vItemPal;
  ProjectDefaults = &PrjOptionData;
}

namespace {
// Built after the objects above.
struct cConnectAtStart {
  cConnectAtStart() { ConnectEditorGlobals(); }
} ConnectAtStart;
}  // namespace
