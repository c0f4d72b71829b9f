// Every global object of the Editor's data model, in one translation unit
// so that they are built in this order before the program's main function
// and destroyed in the reverse order at exit. The rows follow the fixed
// order of the Editor's globals; rows whose classes do not exist yet are
// named where they will go. The two edit states (rows 3 and 7) are built
// for now by editor/shell/stage_edit_globals.cpp; their constructors read
// no other global object, so their place in the order does not matter yet.
//    1 project root, 2 scroll state                           (to come)
//    3 StageEditState                                         (editor/shell)
//    4 EditConfig, 5 PrjOptionData, 6 GValInfoList
//    7 WorldEditState                                         (editor/shell)
//    8 window list, 9 frame                                   (to come)
//   10 thEditStageLoad                                        (Windows)
//   11 NullRecord, 12 EditStage, 13 WorldMapData, 14 CommonPalette,
//   15 SystemData, 16 Database
//   17 CharaSpBitmaps, 18 PictureSlots (with their requests)  (Windows)
//   19 animation preview state, 20 music player, 21 scratch string (to come)
// The rows that need Windows are left out of the native build, which has
// no program of its own (tests, tools). The tables they read (paths,
// extensions, names: data_paths.h) are constants and need no construction.
#include "editor/data/editor_globals.h"

#ifdef _WIN32
#include "editor/data/editor_globals_win32.h"
#include "editor/data/stage_load_win32.h"
#endif

cEdNullRecord::cEdNullRecord() {
  RegisterOnce(kDataVersion);
  Reset();
}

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
