// The Game's global data objects. Every long-lived piece of the Game's
// state is one of these globals, built before WinMain and destroyed in the
// reverse order after it returns; InitGame fills them, the scenes and the
// stage runtime change them. They are defined in
// game/globals/game_globals.cpp (library game_globals, linked whole) in
// this order:
//   WndList, GameWnd (game/shell), thGame, thPause, thRanking, thStageLoad,
//   MenuCursor, Input, the surface lists (character bitmaps, swords,
//   effects, pictures, scene work surfaces, text windows) with their
//   descriptors, SystemSurfaces, SystemSurfaceDescs, Fonts, DigitSurfaces,
//   DigitSurfaceDescs, Sounds, SoundDefs, BgmPlayer, CommonPalette,
//   SystemData, Database, AnimeSteps, EffectSteps, CharaEffectTemplates,
//   ScrEffectTemplates, CharaEffectTemplatesRev, ScrEffectTemplatesRev,
//   ReplayData, ReplayDataPrev, Player, StageBlocks, CharaList, ItemList
//   (game/runtime), LoadedStage, StageCopy, WorldMapData, PlayData,
//   PlayDataStart, PlayDataPrevStart, OptionData, StorySlots, RankingData.
// The window list, the four thread objects, the fonts and the music player
// need Windows and are declared in game_globals_win32.h; Database in
// editor/data/database.h; the run-time objects of a stage in
// game/runtime/stage_objects.h.
#pragma once
#include <string>

#include "common/containers.h"
#include "common/cursor_stack.h"
#include "editor/data/common_palette.h"
#include "editor/data/database.h"
#include "editor/data/system_data.h"
#include "editor/data/world_map.h"
#include "common/anime_stepper.h"
#include "game/data/effect_presets.h"
#include "game/data/game_globals_records.h"
#include "game/data/game_stage.h"
#include "game/data/test_play.h"  // TestPlayMode: the Editor's test play
#include "game/platform/ds_sound.h"
#include "game/platform/dd_surface.h"
#include "game/platform/input.h"

// ---- Program flags (plain ints shared by the threads without locks) ----

extern int SingleStage;    // a stage given at start is being played
extern int AppActive;      // the program is the active application
extern int InitDone;       // start-up finished; frames may be painted
extern int WindowModeOn;   // 1 window, 0 full screen
extern int ScreenBpp;      // colour depth the display was created with
extern int PresentByCopy;  // DirectDraw full screen: copy instead of flip

// ---- Objects, in construction order ----

extern cCursorStack MenuCursor;  // one zeroed level after construction
extern cVector<cInput> Input;    // exactly one element: player 1

extern cVector<DDSURFACEDATA> CharaExcSurfaces;
extern cVector<DDSURFACEDESCRIPTOR> CharaExcSurfaceDescs;
extern cVector<DDSURFACEDATA> SwordSurfaces;
extern cVector<DDSURFACEDESCRIPTOR> SwordSurfaceDescs;
extern cVector<DDSURFACEDATA> EffectSurfaces;
extern cVector<DDSURFACEDESCRIPTOR> EffectSurfaceDescs;
extern cVector<DDSURFACEDATA> PictureSurfaces;
extern cVector<DDSURFACEDESCRIPTOR> PictureSurfaceDescs;
extern cVector<DDSURFACEDATA> SceneSurfaces;
extern cVector<DDSURFACEDESCRIPTOR> SceneSurfaceDescs;
extern cList<DDSURFACEDATA> TextSurfaces;
extern cList<DDSURFACEDESCRIPTOR> TextSurfaceDescs;

extern DDSURFACEDATA SystemSurfaces[kStdSurfaceCount];
extern DDSURFACEDESCRIPTOR SystemSurfaceDescs[kStdSurfaceCount];
extern DDSURFACEDATA DigitSurfaces[kFontCount];
extern DDSURFACEDESCRIPTOR DigitSurfaceDescs[kFontCount];

extern cSoundTable Sounds;        // one loaded sound per slot
extern cSoundDefTable SoundDefs;  // the sound table InitGame builds

extern cEdCommonPalette CommonPalette;
extern cEdSystem SystemData;
// Built from the database at start-up (BuildDatabaseTables).
extern cVector<cAnimePattern> AnimeSteps;
extern cVector<cAnimePattern> EffectSteps;
extern cVector<cCharaEffectPreset> CharaEffectTemplates;
extern cVector<cScrEffectPreset> ScrEffectTemplates;
extern cVector<cCharaEffectPreset> CharaEffectTemplatesRev;
extern cVector<cScrEffectPreset> ScrEffectTemplatesRev;
extern cReplay ReplayData;      // the attempt being played (or played back)
extern cReplay ReplayDataPrev;  // the attempt before it
extern cGameStage LoadedStage;  // the stage being played, as read
extern cGameStage StageCopy;    // its settings part, palettes and placements empty
extern cEdWorldMap WorldMapData;
extern cStorySave PlayData;
extern cStorySave PlayDataStart;
extern cStorySave PlayDataPrevStart;
extern cOptionData OptionData;
extern cVector<cIntRecord> StorySlots;  // 99 headers, exists flag 0
extern cRankingData RankingData;

// Path of the stage file loaded last (relative); a replay request sets the
// replay file's path.
extern std::string LoadedStagePath;

// Points the palette entries' parent lists at CommonPalette and at the
// palettes of LoadedStage (done once the objects exist; tests call it again).
void ConnectGameGlobals();

// ---- Name tables ----

enum { kFontNameRows = 123 };
// Face name of the System font index: the row of FontNames, or "" for an
// index outside 0..122 (the caller then keeps its built-in face).
const char* FontFaceName(int index);

// ---- Menus of System texts ----

// Left edge of a menu box of the System texts first .. first + count - 1
// centred on x: x - 8 L, L the longest text in characters (plus 1 with
// the marker column). Texts are reached through the guarded access.
int CalcSysTextMenuX(int x, int first, int count, int marker);
// The box text of that menu: each text and a line feed, after a blank when
// marker is set; and the box size in dots (16 L by 16 count).
std::string SysTextMenuText(int first, int count, int marker, int* width, int* height);
