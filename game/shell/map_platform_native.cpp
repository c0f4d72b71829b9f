// The world map's, its menu's and the stage select's display without a
// window: the last frame of each is kept for the tests.
#include "game/shell/map_platform.h"

#include "game/runtime/play_platform.h"

namespace {
cWorldMapFrame WorldFrame;
cMapMenuFrame MenuFrame;
cStageSelectScreen SelectScreen;
}  // namespace

int WorldLoadSurfaces(const std::string&) { return 1; }
void WorldReleaseSurfaces() {}
int WorldCreateRankingPanel() { return 1; }
void WorldRedrawRankingPanel() {}
void WorldReleaseRankingPanel() {}
void MapCursorSound(unsigned direction) {
  if (direction & 15) PlayRecordedRequests().push_back("cursor 0");
}
void WorldDrawFrame(const cWorldMapFrame& frame) { WorldFrame = frame; }
void MapMenuDraw(const cMapMenuFrame& frame) { MenuFrame = frame; }
int SelectCreateScreen(const cStageSelectScreen& screen) {
  SelectScreen = screen;
  return 1;
}
void SelectRedrawScreen(const cStageSelectScreen& screen) { SelectScreen = screen; }
void SelectDraw(const cStageSelectScreen& screen, const cCursorMark&) { SelectScreen = screen; }

const cWorldMapFrame& LastWorldFrame() { return WorldFrame; }
const cMapMenuFrame& LastMapMenuFrame() { return MenuFrame; }
const cStageSelectScreen& LastSelectScreen() { return SelectScreen; }
