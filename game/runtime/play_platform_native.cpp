// The play scene's requests without a window: recorded for the tests.
#include <cstdint>
#include <cstdio>

#include "common/platform.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/shot.h"

// A function-local static, so the record exists from its first use; the tests read it and may
// clear it.
std::vector<std::string>& PlayRecordedRequests() {
  static std::vector<std::string> requests;
  return requests;
}

namespace {
// Formats "<what> <value>" into 64 characters, for example "se 4".
void Record(const char* what, int value) {
  char text[64];
  std::snprintf(text, sizeof text, "%s %d", what, value);
  PlayRecordedRequests().push_back(text);
}
}  // namespace

void RequestSe(int n) { Record("se", n); }
void RequestDbSe(int k) {
  // Only the low 16 bits count. 0x10003 becomes 3 and records "se 19". 0xFFFF becomes -1 and
  // records "se 15".
  k = (int16_t)k;
  if (k != 0) Record("se", k + 16);
}
// Kind 4 records the BGM number and any other kind records the kind itself: (4, 7) gives "bgm 7",
// while (2, 7) gives "music 2".
void RequestMusic(int kind, int bgm) { Record(kind == 4 ? "bgm" : "music", kind == 4 ? bgm : kind); }
void PlayPostClose() {
  Record("close", 0);
  SysRequestMainClose(false);
}
// Follows the PlayStopAfterChecks countdown: with 2 left it answers 0, 0, then 1 on every call
// after.
int PlayStopAsked() { return PlayScriptedStop(); }
// The pause key is never down here, so CheckPauseKey never leaves a phase for the pause menu.
int PlayPauseKeyDown() { return 0; }

volatile int FileRequestDone = 0;
volatile int FileRequestResult = 0;

namespace {
int ReplayKeys[2] = {0, 0};
}  // namespace
void PlaySetReplayKeys(int f1, int f2) {
  ReplayKeys[0] = f1;
  ReplayKeys[1] = f2;
}
int PlayReplayKeyDown(int key) { return key == 0 || key == 1 ? ReplayKeys[key] : 0; }
void RequestSaveReplay(int which) { Record("save-replay", which); }
int RequestOpenReplay() {
  Record("open-replay", 0);
  return 0;
}
// Loading always succeeds, so Init never posts a close for missing surfaces.
int PlayLoadSurfaces(int full) { return 1; }
void PlayLogStartStep(const char*) {}
void PlayNameBackgrounds() {}
void PlayReleaseStageSurfaces() {
  PictureSurfaces.clear();
  PictureSurfaceDescs.clear();
  TextSurfaces.clear();
  TextSurfaceDescs.clear();
}
void PlayReleaseSurfaces() {}
void PlayRestorePalette() {}
// Both fades finish on their first step, so FadeIn reaches the Ready phase after one drawn frame.
int PlayFadeIn(int) { return 1; }
int PlayFadeOut(int) { return 1; }
void PlayClearFrame() {}
void PlayEndVirtualBackBuffer() {}

std::vector<std::string>& PlayDrawRecord() {
  static std::vector<std::string> record;
  return record;
}

namespace {
// Off until PlayRecordDrawing switches it on; while off, nothing is recorded.
bool DrawRecording = false;
void Drawn(const char* what, int value) {
  if (!DrawRecording) return;
  char text[64];
  std::snprintf(text, sizeof text, "%s %d", what, value);
  PlayDrawRecord().push_back(text);
}
}  // namespace

void PlayDrawBegin(int) {}
void PlayDrawLayers(int front, int) {
  Drawn("layers", front);
  if (PlayScene) PlayScene->DrawBackground(front);
}
void PlayDrawBlocks(int front) {
  Drawn("blocks", front);
  if (PlayScene) PlayScene->DrawBlocks(front);
}
void PlayRecordDrawn(const std::string& what) {
  if (DrawRecording) PlayDrawRecord().push_back(what);
}
void PlayRecordDrawing(bool on) {
  DrawRecording = on;
  PlayDrawRecord().clear();
}
// The hero is recorded as plain "hero", without a serial.
void PlayDrawHero(cHero&, int) {
  if (DrawRecording) PlayDrawRecord().push_back("hero");
}
void PlayDrawDying(cCharaBase& c, int) { Drawn("dying", c.m_nSerial); }
void PlayDrawItem(cItem& item, int) { Drawn("item", item.m_nSerial); }
void PlayDrawChara(cChara& c, int) { Drawn("chara", c.m_nSerial); }
void PlayDrawBars(cCharaBase& c) { Drawn("bars", c.m_nSerial); }
// The sight mask is drawn but not recorded.
void PlayDrawSight(cHero& hero) { hero.DrawSightMask(); }
void PlayDrawStatus(int warning_sound) {
  if (!PlayScene) return;
  PlayScene->DrawHud();
  PlayScene->DrawTimer(warning_sound);
}
void PlayDrawFooter(int text) { Drawn("footer", text); }
// What a phase puts on top (banners, menus): recorded by phase, the play
// phase puts nothing.
void PlayDrawPhase() {
  if (PlayScene && PlayScene->m_nPhase != kPhasePlay) Drawn("phase", PlayScene->m_nPhase);
}
void PlayDrawEnd() {}

// Shots: "shot <serial>"; sword swings: "sword <serial> <surface> <source
// x y w h> <screen x y w h>". Nothing when transparent.
void PlayDrawShot(cShot& shot, int) {
  // Shots are recorded by serial alone. A sword swing is recorded only while recording is on and
  // SwordDrawPlan gives a plan.
  if (shot.m_bShot) {
    if (!shot.m_Param.m_Transparent) Drawn("shot", shot.m_nSerial);
    return;
  }
  cSwordDraw d;
  if (!DrawRecording || !SwordDrawPlan(shot, &d)) return;
  char text[160];
  std::snprintf(text, sizeof text, "sword %d %d %d %d %d %d %d %d %d %d", shot.m_nSerial, d.m_nSurface, d.m_nSrcX,
                d.m_nSrcY, d.m_nSrcW, d.m_nSrcH, d.m_nX, d.m_nY, d.m_nW, d.m_nH);
  PlayDrawRecord().push_back(text);
}
