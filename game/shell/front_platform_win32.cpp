// The front end's drawing, sounds and requests on Windows.
#include <windows.h>

#include "common/platform_win32.h"
#include "game/data/game_globals_win32.h"
#include "game/data/game_stage_load_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_effect.h"
#include "game/platform/ds_sound.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/scene_frame.h"
#include "game/shell/front_platform.h"
#include "game/shell/game_shell_win32.h"
#include "game/shell/music_thread.h"
#include "game/shell/slot_list_draw_win32.h"

namespace {
// The back buffer every front-end frame is drawn into.
DDSURFACEDATA* Back() { return &Display.BackBuffer; }

// The menu work surface of the scene (title box or options screen).
DDSURFACEDATA* MenuSurface() { return SceneSurfaces.empty() ? nullptr : &SceneSurfaces[0]; }

// True when a device reset re-created the surface blank.
bool Recreated(DDSURFACEDATA* sd) { return sd && sd->lpDT && sd->lpDT->bRecreated; }

// Copies the square cell of m_nSize by m_nSize from the Accessory surface at (m_nSrcX, m_nSrcY) to
// the cursor's place on the back buffer.
void DrawMark(const cCursorMark& mark) {
  DDBltFast(Back(), mark.m_nX, mark.m_nY, mark.m_nSize, mark.m_nSize, &SystemSurfaces[kSurfAccessory],
            mark.m_nSrcX, mark.m_nSrcY, 1);
}

// The old work surfaces go first, so the list is empty and the new surface becomes the row 0 that
// MenuSurface reads.
int CreateMenuSurface(int width, int height) {
  FrontReleaseMenuSurfaces();
  return DDCreateListSurface(SceneSurfaces, SceneSurfaceDescs, width, height, 1, 0) ? 1 : 0;
}

// Sends a file request and waits for the main window's answer.
int SendFileRequest(UINT message) {
  // With no main window nothing can answer: 0 at once.
  if (!hMainWnd) return 0;
  // Cleared before the send so that only this request's answer ends the wait; the wait also ends
  // when hMainWnd goes null, and any nonzero FileRequestResult then counts as 1.
  FileRequestDone = 0;
  SendMessageA(hMainWnd, message, 0, 0);
  while (!FileRequestDone && hMainWnd) Sleep(1);
  return FileRequestResult != 0 ? 1 : 0;
}
}  // namespace

int FrontLoadSurfaces(const int* rows, int count) {
  return DDLoadSurfaces(SystemSurfaces, rows, count) ? 1 : 0;
}

void FrontReleaseSurfaces(const int* rows, int count) {
  for (int i = 0; i < count; ++i) DDReleaseSurface(&SystemSurfaces[rows[i]]);
}

int FrontSurfaceWidth(int row) {
  // Rows outside the table answer 0, as does a row with neither lpDT nor lpDDS set.
  if (row < 0 || row >= kStdSurfaceCount) return 0;
  const DDSURFACEDATA& sd = SystemSurfaces[row];
  return (sd.lpDT || sd.lpDDS) ? sd.nWidth : 0;
}

// Direct3D mode never counts as 8-bit, whatever Display.nBpp holds.
int FrontIs8Bit() { return !DDIsD3D() && Display.nBpp == 8 ? 1 : 0; }

void FrontRedrawTitleMenu(const cTitleMenuBox& box) {
  DDSURFACEDATA* menu = MenuSurface();
  if (!menu) return;
  // Clearing the flag here makes FrontDrawTitle redraw a reset surface once, not every frame.
  if (menu->lpDT) menu->lpDT->bRecreated = 0;
  if (box.m_bPictures) {
    // Picture rows: row r is the 32-pixel strip of item m_aItems[r] from GameMode, at x 32; item 3
    // on row 1 copies source y 96 to y 32.
    DDFillSurface(menu, 0);
    const int width = FrontSurfaceWidth(kSurfGameMode);
    for (int r = 0; r < box.m_nRows; ++r)
      DDBltFast(menu, 32, 32 * r, width, 32, &SystemSurfaces[kSurfGameMode], 0, 32 * box.m_aItems[r], 0);
    return;
  }
  // Text rows: a frame 1 pixel inside the box, then each text in font 2 at x 32, y 32 * r.
  DDBltFramed(menu, 1, 1, box.m_nWidth - 2, box.m_nHeight - 2, &SystemSurfaces[kSurfWindow], 1, 240);
  for (int r = 0; r < box.m_nRows; ++r) Fonts[2].Draw(menu, 32, 32 * r, box.m_strTexts[r].c_str(), 0);
}

int FrontCreateTitleMenu(const cTitleMenuBox& box) {
  // A surface that cannot be created is never drawn.
  if (!CreateMenuSurface(box.m_nWidth, box.m_nHeight)) return 0;
  FrontRedrawTitleMenu(box);
  return 1;
}

void FrontRedrawOptionScreen(const cOptionScreen& screen) {
  DDSURFACEDATA* surface = MenuSurface();
  if (!surface) return;
  if (surface->lpDT) surface->lpDT->bRecreated = 0;
  // Colour 16 with a frame 1 pixel inside 640 x 480, the heading at y 32, then rows 16 pixels
  // apart from y 96, text at x 64 and value at x 208: row 2 sits at y 128.
  DDFillSurface(surface, 16);
  Fonts[3].DrawFrame(surface, 1, 1, 638, 478);
  Fonts[3].Draw(surface, screen.m_nHeadingX, 32, screen.m_strHeading.c_str(), 0);
  for (int r = 0; r < screen.m_nRows; ++r) {
    Fonts[1].Draw(surface, 64, 96 + 16 * r, screen.m_strTexts[r].c_str(), 0);
    Fonts[1].Draw(surface, 208, 96 + 16 * r, screen.m_strValues[r].c_str(), 0);
  }
}

int FrontCreateOptionScreen(const cOptionScreen& screen) {
  if (!CreateMenuSurface(640, 480)) return 0;
  FrontRedrawOptionScreen(screen);
  return 1;
}

void FrontReleaseMenuSurfaces() {
  // Both lists are emptied after the release, so MenuSurface then returns nullptr and the draws
  // skip the menu.
  DDReleaseSurfaces(SceneSurfaces);
  SceneSurfaces.clear();
  SceneSurfaceDescs.clear();
}

void FrontDrawTitle(const cTitleMenuBox& box, const cCursorMark* cursor) {
  DDBltFast(Back(), 0, 0, 640, 480, &SystemSurfaces[kSurfTitle], 0, 0, 0);
  DDSURFACEDATA* menu = MenuSurface();
  // The redraw comes before the copy so a surface a device reset left blank is never shown.
  if (Recreated(menu)) FrontRedrawTitleMenu(box);
  // With no menu surface the title picture is drawn without its box.
  if (menu) DDBltFast(Back(), box.m_nX, box.m_nY, box.m_nWidth, box.m_nHeight, menu, 0, 0, 1);
  CycleColorAnimation();
  if (cursor) DrawMark(*cursor);
}

void FrontDrawSlots(int x, int y, int first, int rows, const cCursorMark& cursor) {
  DDBltFast(Back(), 0, 0, 640, 480, &SystemSurfaces[kSurfTitle], 0, 0, 0);
  CycleColorAnimation();
  DrawSlotList(Back(), x, y, StorySlots, first, rows);
  DrawMark(cursor);
}

void FrontDrawOptions(const cCursorMark* cursors, int count) {
  DDSURFACEDATA* surface = MenuSurface();
  // The options screen covers the whole back buffer, so no title picture lies beneath it.
  if (surface) DDBltFast(Back(), 0, 0, 640, 480, surface, 0, 0, 0);
  CycleColorAnimation();
  for (int i = 0; i < count; ++i) DrawMark(cursors[i]);
}

void FrontCursorSound(unsigned direction) { DS_PlayCursorSound(direction, 2, 0); }

void FrontApplySeVolume(int volume) {
  // Steps outside 0-10 leave every sound's volume as it was.
  if (volume < 0 || volume > 10) return;
  for (DSSOUNDDATA& sound : Sounds) DS_SetVolume(&sound, 0, SeVolumeTable[volume], 0);
}

void FrontSelectPalette(int n) { SelectPalette(n); }

void FrontRestartMusic(int on) {
  MusicThread.Wait();  // a request still being played ends before the player goes
  BgmPlayer.Release();
  if (on) InitBgmPlayer();
}

int FrontLoadStage(const char* path, int newest) {
  // Loaded on the thStageLoad worker; LoadedStagePath is chosen as in the native loader.
  if (!LoadStageFileOn(thStageLoad, LoadedStage, path, newest, &StageCopy, 0)) return 0;
  LoadedStagePath = LoadedStage.m_strLoadPath.empty() ? path : LoadedStage.m_strLoadPath;
  return 1;
}

int RequestOpenStageFile() { return SendFileRequest(kRequestStageFile); }
int FrontOpenReplay() { return RequestOpenReplay(); }

void RequestNameDialog() {
  if (!hMainWnd) return;
  // Same wait as SendFileRequest, ended by NameDlgDone or by the window going, with no answer
  // returned.
  NameDlgDone = 0;
  SendMessageA(hMainWnd, kRequestNameDialog, 0, 0);
  while (!NameDlgDone && hMainWnd) Sleep(1);
}

// The test hooks do nothing on Windows.
void FrontSetFileAnswers(int, int) {}
void FrontSetDialogName(const std::string&) {}
