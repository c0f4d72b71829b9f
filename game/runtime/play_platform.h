// What the play scene asks of the window, the display and the sound. The
// Windows part (play_platform_win32.cpp) sends the requests to the main
// window and works on the display; the native part (play_platform_native.cpp)
// records the requests so the tests can read them.
#pragma once
#include <string>
#include <vector>

// WM_USER + n requests of the workers to the main window.
enum : unsigned {
  kRequestNameDialog = 0x0400 + 1,
  kRequestStageFile = 0x0400 + 2,
  kRequestReplayFile = 0x0400 + 3,
  kRequestSaveReplay = 0x0400 + 4,
  kRequestSound = 0x0400 + 5,
  kRequestMusic = 0x0400 + 6,
  kRequestDeviceReset = 0x0400 + 100,
};

// Plays system sound n (0-16), or slot n of the sound table: sent to the
// main window and handled there before the call returns.
void RequestSe(int n);
// Database sound k (slot 16 + k); nothing for 0. k is taken as 16 bits.
void RequestDbSe(int k);
// Music request of kind 0-4 (4: the stage's BGM number).
void RequestMusic(int kind, int bgm);
// Posts a close request to the main window.
void PlayPostClose();
// 1 when the thread running the play has been asked to stop (the Game is
// closing): a long set-up stops between its steps.
int PlayStopAsked();
// 1 while the pause key (Space) is down.
int PlayPauseKeyDown();
// F1 / F2 replay saving, once per frame of every play phase and of the
// pause loop: nothing in the replay game mode or while System data forbids
// it; F1 saves ReplayData, F2 ReplayDataPrev (the main window asks for the
// name); a key on an empty buffer gives the error sound, at most once
// every 60 calls. 1 when a save was requested (replay_save_keys.cpp).
int CheckReplaySaveKeys();
// 1 while F1 (key 0) or F2 (key 1) is held.
int PlayReplayKeyDown(int key);
// Asks the main window to save ReplayData (0) or ReplayDataPrev (1) and
// returns once it has done so.
void RequestSaveReplay(int which);
// The title screen's replay item: the main window shows the open dialog and
// loads the chosen file into ReplayData, LoadedStage, StageCopy and
// PlayData (LoadedStagePath names it). 1 when a replay was loaded.
int RequestOpenReplay();
// The request protocol: the sender clears the done flag, sends, and waits
// in 1 ms sleeps until the main window has set it; results come back here.
extern volatile int FileRequestDone;
extern volatile int FileRequestResult;
// Init's surfaces: every surface of the play scene's table (full) or only
// the eight background surfaces; 0 when one could not be loaded.
int PlayLoadSurfaces(int full);
// Logs when a step of the play scene's first set-up ended, as the start-up
// steps are logged (nothing without a display: the test programs).
void PlayLogStartStep(const char* step);
// Starts decoding the picture files of the play scene's table on worker
// threads (not the backgrounds, named by the stage); PlayLoadSurfaces takes
// them and drops what it did not take (Windows only).
void PlayPrefetchPictures();
// Names the eight background surfaces after the stage's background list.
void PlayNameBackgrounds();
// Releases the picture and text surfaces (every stage start).
void PlayReleaseStageSurfaces();
// Releases the play scene's surfaces (its destructor).
void PlayReleaseSurfaces();
// 8-bit display: the saved palette back into the display palette.
void PlayRestorePalette();
// One step of the scene fades at the given speed; 1 when done.
int PlayFadeIn(int step);
int PlayFadeOut(int step);
// Fills the frame surface with palette colour 16.
void PlayClearFrame();
// Stops drawing into the virtual back buffer.
void PlayEndVirtualBackBuffer();

// ---- The frame's drawing, step by step (play_draw.cpp orders it) ----
class cHero;
class cChara;
class cItem;
class cCharaBase;
// Step 1: draw into the virtual back buffer while a screen effect runs.
void PlayDrawBegin(int screen_effect);
// Background layers behind (front 0) or in front of (1) the stage; the
// layers behind also step their scrolling unless frozen.
void PlayDrawLayers(int front, int frozen);
// Blocks behind (front 0) or in front of (1) the objects.
void PlayDrawBlocks(int front);
// The hero with its character effect, attachments and gauges.
void PlayDrawHero(cHero& hero, int frozen);
// A dying character (the hero too) in its death animation.
void PlayDrawDying(cCharaBase& chara, int frozen);
// An item at its screen rectangle.
void PlayDrawItem(cItem& item, int frozen);
// A visible character with its bars and its carried item's icon.
void PlayDrawChara(cChara& chara, int frozen);
// Only the HP and SP bars of a character (a transparent one in view).
void PlayDrawBars(cCharaBase& chara);
// A shot or a sword swing at its screen rectangle (nothing when transparent).
class cShot;
void PlayDrawShot(cShot& shot, int frozen);
// The hero's limited sight.
void PlayDrawSight(cHero& hero);
// The status display with the time, the footer text (System text number,
// 0 none), what the phase puts on top and the palette cycling of the 8-bit
// display.
void PlayDrawStatus(int warning_sound);
void PlayDrawFooter(int text);
void PlayDrawPhase();
void PlayDrawEnd();
// Natively: what the frame drew, in order ("hero", "chara 3", "item 7",
// "dying 3", "layers 0", "blocks 1", "footer 26" ...) while recording is
// on; switching it on or off empties the record.
std::vector<std::string>& PlayDrawRecord();
void PlayRecordDrawing(bool on);
// Natively: adds one line to the draw record while recording is on.
void PlayRecordDrawn(const std::string& what);
// Natively: the button words the synchronous pause wait reads, one a frame
// (a key wait whose words run out ends as if answered, recorded as
// "pause-unanswered"); every wait records "pause <kind> <frames drawn>".
void PlayScriptPauseButtons(const std::vector<unsigned>& words);

// Test record: every request made without a main window (natively: every
// request), in order, as text ("se 4", "bgm 2" ...).
std::vector<std::string>& PlayRecordedRequests();
// Without a main window (the tests): PlayStopAsked answers 0 this many
// more times, then 1; -1 (the default) never asks to stop.
inline int& PlayStopAfterChecks() {
  static int checks = -1;
  return checks;
}
inline int PlayScriptedStop() {
  int& left = PlayStopAfterChecks();
  if (left < 0) return 0;
  if (left == 0) return 1;
  --left;
  return 0;
}
// Without a main window (the tests): the F1 and F2 keys that
// PlayReplayKeyDown reports.
void PlaySetReplayKeys(int f1, int f2);
