// What the front-end scenes (title, options) ask of the display, the sound
// and the main window. The scenes decide what is shown where (portable);
// front_platform_win32.cpp loads the surfaces, draws and sends the requests,
// front_platform_native.cpp records the requests and answers them as the
// tests script, so the scenes step natively.
//
// The scenes also use play_platform.h: RequestSe, RequestMusic,
// PlayPostClose, PlayFadeIn / PlayFadeOut and PlayClearFrame.
#pragma once
#include <string>

// Sound-effect volume by the options' volume 0-10 (hundredths of a decibel).
extern const int SeVolumeTable[11];

// Standard surfaces the front end uses (rows of SystemSurfaces).
enum {
  kSurfWindow = 45,
  kSurfTitle = 47,
  kSurfGameMode = 48,
  kSurfAccessory = 49,
};

// The title menu box: where it goes, its size and the rows it shows.
enum { kTitleItems = 7, kOptionItems = 6 };
struct cTitleMenuBox {
  int m_nX = 192, m_nY = 240;
  int m_nWidth = 0, m_nHeight = 0;
  int m_bPictures = 0;  // rows copied from bmp\GameMode.bmp, else texts
  int m_nRows = 0;
  int m_aItems[kTitleItems] = {};
  std::string m_strTexts[kTitleItems];
};

// The options screen: the heading and, per shown row, its text and value.
struct cOptionScreen {
  std::string m_strHeading;
  int m_nHeadingX = 0;
  int m_nRows = 0;
  std::string m_strTexts[kOptionItems];
  std::string m_strValues[kOptionItems];
};

// A cursor drawn from bmp\Accessory.bmp: its size and its cell there.
struct cCursorMark {
  int m_nX = 0, m_nY = 0, m_nSize = 16, m_nSrcX = 64, m_nSrcY = 0;
};

// (Re)loads the listed standard surfaces; 0 when one cannot be loaded (the
// loader has shown which). Releases them again.
int FrontLoadSurfaces(const int* rows, int count);
void FrontReleaseSurfaces(const int* rows, int count);
// Width of a loaded standard surface, 0 when it is not loaded.
int FrontSurfaceWidth(int row);
// 1 on an 8-bit display (the fades then change the palette the boxes use).
int FrontIs8Bit();
// Releases the menu work surfaces and creates the title menu box (or the
// 640 x 480 options screen) and draws it; 0 when it cannot be created.
int FrontCreateTitleMenu(const cTitleMenuBox& box);
int FrontCreateOptionScreen(const cOptionScreen& screen);
// Draws the box's or the screen's contents again into its surface.
void FrontRedrawTitleMenu(const cTitleMenuBox& box);
void FrontRedrawOptionScreen(const cOptionScreen& screen);
// Releases the menu work surfaces.
void FrontReleaseMenuSurfaces();
// A frame of the title: the title picture, the menu box (drawn again when
// a device reset lost it), the colour animation, and cursor when given.
void FrontDrawTitle(const cTitleMenuBox& box, const cCursorMark* cursor);
// A frame of the slot list: the title picture, the colour animation, the
// slot list (StorySlots from row first, rows rows) and the cursor.
void FrontDrawSlots(int x, int y, int first, int rows, const cCursorMark& cursor);
// A frame of the options: the screen surface, the colour animation and up
// to two cursors.
void FrontDrawOptions(const cCursorMark* cursors, int count);
// The menu's cursor sound when the direction bits move vertically.
void FrontCursorSound(unsigned direction);
// Sets every sound's volume to SeVolumeTable[volume] (0-10).
void FrontApplySeVolume(int volume);
// 8-bit displays: the palette variant n (SelectPalette); nothing elsewhere.
void FrontSelectPalette(int n);
// Releases the music player and, when on, initialises it again.
void FrontRestartMusic(int on);
// The stage file loader of StartFromStageFile, the world map and the stage
// select: LoadedStage and StageCopy; 0 after the loader's message. A stage
// refused here (no end marker, no hero) never closes the Game: the screen
// it was chosen from stays (a stage given at start closes it itself).
int FrontLoadStage(const char* path, int newest);

// Requests to the main window (sent; they return once it has answered).
// The free item's stage file: 1 when one was chosen and loaded for play.
int RequestOpenStageFile();
// The replay item's file: 1 when one was chosen and loaded.
int FrontOpenReplay();
// The ranking name dialog; returns once it has closed.
void RequestNameDialog();

// Tests (native): the answers of the two file requests, and the name the
// name dialog gives OptionData (the dialog is not shown when empty).
void FrontSetFileAnswers(int stage_file, int replay);
void FrontSetDialogName(const std::string& name);
