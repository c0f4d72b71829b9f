// The Editor's global data objects, reached directly by every window. They
// are all defined in editor/globals/editor_globals.cpp (the Game defines
// its own SystemData, WorldMapData, CommonPalette and Database in
// game/globals/game_globals.cpp), in their fixed construction order
// (destroyed in the reverse order at exit); the Windows-only ones (the
// worker thread of the stage load, the pictures) are declared in
// stage_load_win32.h and editor_globals_win32.h. Once they exist the
// palette entries inherit from CommonPalette (kind 1) and from the
// palettes of EditStage (kind 2), and short palettes are filled up with the
// default entries of PrjOptionData.
#pragma once
#include "common/containers.h"
#include "common/record.h"
#include "editor/data/common_palette.h"
#include "editor/data/database.h"
#include "editor/data/edit_config.h"
#include "editor/data/gval_info.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"
#include "editor/data/system_data.h"
#include "editor/data/world_map.h"

// A record with no fields whose Read and Write do nothing.
class cEdNullRecord : public cRecord {
 public:
  cEdNullRecord();
  void RegisterFields(int version) override { ClearFields(); }
  void Read(FILE*) override {}
  void Write(FILE*) override {}
};

extern cEditConfig EditConfig;            // e_data\EditConfig.dat
extern cEdPrjOption PrjOptionData;        // data\PrjOption.dat
extern cVector<cEdValInfo> GValInfoList;  // data\GValInfo.dat; empty until the project load
extern cEdNullRecord NullRecord;
extern cEdStage EditStage;        // the stage being edited
extern cEdWorldMap WorldMapData;  // data\WorldMap.dat
extern cEdSystem SystemData;      // data\System.dat
// CommonPalette: common_palette.h. Database: database.h (the Game defines
// its own with its other globals).

// Points the palette entries' parent lists at CommonPalette and the
// palettes of EditStage and the palette fill-up at PrjOptionData. Done once
// the objects exist; tests that changed them call it again.
void ConnectEditorGlobals();
