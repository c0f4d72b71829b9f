// Every global object of the Game that its data model can hold, in one
// translation unit so that they are built in this order before WinMain and
// destroyed in the reverse order after it returns (the thread objects,
// built first, end their threads last). The Windows-only rows are left out
// of the native build. Two groups live with the code they belong to: the
// main window object GameWnd (game/shell, row 2) and the stage's run-time
// objects Player, StageBlocks, CharaList and ItemList (game/runtime, rows
// 38 to 41); nothing built before them reads them.
#include "game/data/game_globals.h"

#include "game/data/game_palettes.h"
#ifdef _WIN32
#include "game/data/game_globals_win32.h"
#endif

int SingleStage = 0;
int AppActive = 0;
int InitDone = 0;
int WindowModeOn = 0;
int ScreenBpp = 0;
int PresentByCopy = 0;

#ifdef _WIN32
cWndList WndList;
cThread thGame;
cThread thPause;
cThread thRanking;
cThread thStageLoad;
#endif
cCursorStack MenuCursor(1);
cVector<cInput> Input(1);

cVector<DDSURFACEDATA> CharaExcSurfaces;
cVector<DDSURFACEDESCRIPTOR> CharaExcSurfaceDescs;
cVector<DDSURFACEDATA> SwordSurfaces;
cVector<DDSURFACEDESCRIPTOR> SwordSurfaceDescs;
cVector<DDSURFACEDATA> EffectSurfaces;
cVector<DDSURFACEDESCRIPTOR> EffectSurfaceDescs;
cVector<DDSURFACEDATA> PictureSurfaces;
cVector<DDSURFACEDESCRIPTOR> PictureSurfaceDescs;
cVector<DDSURFACEDATA> SceneSurfaces;
cVector<DDSURFACEDESCRIPTOR> SceneSurfaceDescs;
cList<DDSURFACEDATA> TextSurfaces;
cList<DDSURFACEDESCRIPTOR> TextSurfaceDescs;

DDSURFACEDATA SystemSurfaces[kStdSurfaceCount];
DDSURFACEDESCRIPTOR SystemSurfaceDescs[kStdSurfaceCount];
#ifdef _WIN32
cFont Fonts[kFontCount];
#endif
DDSURFACEDATA DigitSurfaces[kFontCount];
DDSURFACEDESCRIPTOR DigitSurfaceDescs[kFontCount];

cSoundTable Sounds;
cSoundDefTable SoundDefs;
#ifdef _WIN32
cBgmPlayer BgmPlayer;
#endif

cEdCommonPalette CommonPalette;
cEdSystem SystemData;
cEdDatabase Database;
cVector<cAnimePattern> AnimeSteps;
cVector<cAnimePattern> EffectSteps;
cVector<cCharaEffectPreset> CharaEffectTemplates;
cVector<cScrEffectPreset> ScrEffectTemplates;
cVector<cCharaEffectPreset> CharaEffectTemplatesRev;
cVector<cScrEffectPreset> ScrEffectTemplatesRev;
cReplay ReplayData;
cReplay ReplayDataPrev;
cGameStage LoadedStage;
cGameStage StageCopy;
cEdWorldMap WorldMapData;
cStorySave PlayData;
cStorySave PlayDataStart;
cStorySave PlayDataPrevStart;
cOptionData OptionData;
cVector<cIntRecord> StorySlots(kStorySlots);
cRankingData RankingData;

std::string LoadedStagePath;

void ConnectGameGlobals() { ConnectGamePalettes(CommonPalette, LoadedStage); }

namespace {
// Built after the objects above.
struct cConnectAtStart {
  cConnectAtStart() { ConnectGameGlobals(); }
} ConnectAtStart;
}  // namespace
