// The scene manager: the Game's frame engine, one global SceneManager that
// the game thread calls once per frame, and cScene, the base of the six
// scenes (0 title, 1 world map, 2 world-map menu, 3 stage select, 4 play,
// 5 options). It lives beside the play scene because the play scene, its
// pause loop and its ranking loop use it (the frame rate, the next scene,
// the frame helpers); the front end (game/shell) registers the factories of
// its scenes and calls Frame from the game thread.
//
// Portable part (scene_manager.cpp): scene switching, the frame-rate ring,
// PingPong. Windows part (scene_manager_win32.cpp): Frame and its helpers.
#pragma once
#include <cstdint>

enum {
  kSceneTitle = 0,
  kSceneWorldMap = 1,
  kSceneWorldMapMenu = 2,
  kSceneStageSelect = 3,
  kScenePlay = 4,
  kSceneOption = 5,
  kSceneTypes = 6,
};
enum { kPlayStory = 0, kPlayChallenge = 1, kPlayFree = 2, kPlayReplay = 3 };
enum {
  kGameNew = 0,
  kGameContinue = 1,
  kGameChallenge = 2,
  kGameFree = 3,
  kGameReplay = 4,
  kGameOption = 5,
  kGameQuit = 6
};

class cScene {
 public:
  cScene() = default;
  cScene(const cScene&) = delete;
  cScene& operator=(const cScene&) = delete;
  virtual ~cScene() = default;
  // The scene's per-frame step.
  virtual int Run() { return 0; }
  // Entering the scene (phase -1 -> 0).
  virtual void Init() {}
  // Phase 0 of every scene.
  virtual int FadeIn() { return 0; }
  // The last phase of every scene.
  virtual int FadeOut() { return 0; }

  int m_nPhase = -1;  // -1 until Init has run
  int m_nStep = 0;    // sub-step of the current phase
};

// A scene's first frame: Init inside a handler for thrown text (the text
// goes to the error log and the close to the main window: this runs on the
// game thread, whose own queue would drop it); then phase 0 in either case.
void InitSceneOnce(cScene& scene);

// Creates the scene of one type (new; null when it cannot).
typedef cScene* (*cSceneFactory)();

enum { kFpsSamples = 16 };

// The frame-rate display's ring of frame durations.
struct cFpsRing {
  uint32_t m_Samples[kFpsSamples] = {};
  int m_nIndex = 0;
  uint32_t m_nAverage = 0;
  // Stores one duration; when the ring wraps, the average becomes the sum
  // of the 16 samples shifted right by 4.
  void Add(uint32_t ms);
};

class cPlayScene;

class cSceneManager {
 public:
  cSceneManager() = default;
  ~cSceneManager() { DeleteAll(); }
  cSceneManager(const cSceneManager&) = delete;
  cSceneManager& operator=(const cSceneManager&) = delete;

  // One frame (Windows): 1, or 0 when the display cannot be repaired.
  int Frame();
  // Deletes every scene but the one of type and creates that one when it
  // is missing (a type above 5 only deletes).
  void ChangeScene(int type);
  // Deletes all six scenes: title, world map, world-map menu, stage
  // select, options, play.
  void DeleteAll();
  // The scene of a type, or null.
  cScene* Scene(int type);

  // Frame helpers, also used by the pause and ranking loops (Windows).
  void PresentFrame();
  int RestoreSurfaces();

  cScene* m_pTitle = nullptr;
  cScene* m_pWorldMap = nullptr;
  cScene* m_pWorldMapMenu = nullptr;
  cScene* m_pStageSelect = nullptr;
  cScene* m_pOption = nullptr;
  cScene* m_pPlay = nullptr;
  int m_nScene = 0;
  int m_nNextScene = 0;
  int m_nPrevScene = 0;
  int m_nGameMode = 0;
  int m_nPlayMode = 0;
  int m_nSelCursor = 0;
  int m_nSelTop = 0;
  int m_bRanking = 0;
  int m_nFrameRate = 0;  // 60 at start; each stage sets its own
  int m_nFadeStep = 0;   // 10

  // Set by the start-up from System.ini: the frame-rate display.
  int m_bShowFps = 0;
  cFpsRing m_Fps;
  int m_nLastFps = 0;  // frames counted in the last full second

 private:
  cScene** Slot(int type);
};

extern cSceneManager SceneManager;
// The live play scene, set when ChangeScene creates scene 4; null otherwise.
extern cPlayScene* PlayScene;

// The factory of each scene type; the play scene registers its own, the
// front end the others. A type without a factory gets an empty scene that
// only clears the screen (its Run draws nothing).
extern cSceneFactory SceneFactories[kSceneTypes];

// "FPS%2d(%2d)" with the frame count and the average duration (out holds 32 bytes).
void FormatFpsText(char* out, int fps, int average);
// Where the frame-rate box of w x h goes: at (495, 463), moved left and up
// as far as it needs so that the box and its 1-dot frame stay whole on the
// 640 x 480 screen (a three-digit rate is wider than the corner).
void FpsBoxOrigin(int w, int h, int* x, int* y);

// Swings *value between min and max by step; 1 when a downward swing has
// just ended.
int PingPong(int* value, int* direction, int step, int min, int max);
