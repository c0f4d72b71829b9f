// cPlayScene: the scene in which a stage is played (scene type 4). A phase
// machine of eight phases (fade in, start banners, play, pause menu, stage
// end, menu after a miss, game over, fade out); the play phase runs one play
// frame of N update passes (N from the stage's hit level) and draws it.
// SetStage turns LoadedStage into the running state: block grid, hero,
// characters and items, camera, timers, random seed, music and the replay
// hand-over.
//
// Portable (play_scene.cpp, stage_setup.cpp); what reaches the window, the
// display or the sound goes through play_platform.h, whose Windows part
// sends the requests to the main window and draws, and whose native part
// records them for the tests.
#pragma once
#include <cstdint>
#include <list>
#include <string>

#include "common/containers.h"
#include "game/runtime/block_cache.h"
#include "game/runtime/effect_obj.h"
#include "game/runtime/scene.h"
#include "game/runtime/screen_color.h"
#include "game/runtime/text_obj.h"
#include "game/runtime/scroll_axis.h"

class cStorySave;
class cCharaBase;
class cChara;
class cHero;
class cItem;
class cShot;
class cEdCondition;
class cEdChara;
class cEdItem;
class cEdBlock;
class cEdShot;
struct cFlowState;
struct cBlockCell;

// What the pause thread waits for.
struct cWaitRecord {
  int m_nKind = 0;  // 0 game wait, 1 message, 2 effect, 3 picture, 4 extra-life message
  int m_nDelay = 0;
  int m_bKeyWait = 0;
  int m_nFrames = 0;
  int m_nReserved = 0;
  // Delay 10 for a message that waits for the key without the no-delay flag, else 0.
  void Fill(int kind, int key_wait, int frames, int no_delay);
};

enum {
  kPhaseFadeIn = 0,
  kPhaseReady = 1,
  kPhasePlay = 2,
  kPhasePause = 3,
  kPhaseStageEnd = 4,
  kPhaseMissMenu = 5,
  kPhaseGameOver = 6,
  kPhaseFadeOut = 7,
  kPlayPhases = 8,
};
enum { kStageVars = 255, kGroupMarks = 60, kFactions = 8, kBannerFrames = 80 };

class cPlayScene : public cScene {
 public:
  cPlayScene();
  ~cPlayScene() override;

  int Run() override;
  void Init() override;
  int FadeIn() override;
  int FadeOut() override;

  int PhaseReady();
  int PhasePlay();
  int PhasePause();
  int PhaseStageEnd();
  int PhaseMissMenu();
  int PhaseGameOver();

  // Set-up of the stage: reload restores the settings from StageCopy first;
  // restart_bgm selects the music rule. A set-up without a reload is the
  // stage's entry (Init); one with a reload sets the same stage up again
  // (a miss, a retry, a replay's restart).
  void SetStage(int reload, int restart_bgm);
  // A close asked while the set-up runs (PlayStopAsked): logs it, leaves the
  // scene closing and answers true, so the set-up stops where it is.
  bool SetUpStopped();
  // A new play: lives, totals, replay buffers, the ranking.
  void ResetGame();
  // Takes one life: 0 when none was left.
  static int LoseLife(cStorySave& play);

  // 1 when the pause key is down (then system sound 4 and the phase saved).
  int CheckPauseKey();
  void UpdateTimer();
  // 1 when the time limit has just run out.
  int CountDownTime(int delta);
  // Stores the loop switch in the play data and asks the main window for
  // the stage music (0 stops it).
  void RequestBgm(int bgm, int loop);

  // Hands the frame loop to the pause thread for m_Wait (filled by the
  // caller) and blocks until it ends; post_start posts WM_APP to the new
  // thread first. 0 when the thread could not be started (Windows).
  int RunPauseThread(int post_start);

  // ---- Stage end (stage_end.cpp) ----
  // The clear tally, the result values and the ranking positions, before
  // phase 4.
  void OnStageClear();
  // Scores, the four result sums and the extra lives of a clear.
  void StageClearTally();
  // The newest file of that part of a numbered stage: 1 with out set, else
  // 0 with out empty (no series flag or no next part counts as none).
  int NextStageName(std::string& out, int part);
  int IsLastPart(int part);
  // What follows the stage end by game mode: the next scene type (0 title,
  // 1 world map, 3 stage select, 4 play again).
  int EndStage();
  // Registers the result in the ranking once per stage end.
  void ShowRanking();

  // Draws the frame (play_draw.cpp): in_play 1 only from the play phase
  // (0 lets the pause phase hide the objects), frozen draws objects as they
  // stand, warning_sound lets the time display warn, footer draws the test
  // play's footer text.
  void Draw(int in_play, int frozen, int warning_sound, int footer);
  // The objects of Z layer z (all of them for z < 0): the hero, items on
  // screen, characters (finished dying ones are removed).
  void DrawObjects(int z, int frozen);

  // ---- Conditions (flow_conditions.cpp) ----
  // One condition for a character: kinds 1-3 common, stage and character
  // variables, 4 a status, 5 a setting, 6 a state, 7 the distance to the
  // hero; other kinds do not hold.
  int CheckCondition(const cEdCondition& condition, cCharaBase* chara);
  // Judgement 0: all hold (an empty list holds); 1: one holds (an empty
  // list does not); others: 0.
  int CheckConditionList(const cVector<cEdCondition>& list, int judgement, cCharaBase* chara);
  // The owners' checks: an empty list holds; with the once-true flag a set
  // latch holds; a list that holds sets the latch. Blocks and items are
  // judged against the hero, characters against themselves.
  int CheckBlockConditions(cBlockCell& cell);
  int CheckCharaConditions(cChara& chara);
  int CheckItemConditions(cItem& item);
  int CheckFlowConditions(cFlowState& flow, cCharaBase* chara);
  // The floor block's action on the hero (jump, no jump, speed, conveyors).
  int ApplyBlockAction(cHero& hero);
  // The item of the block under the hero ("取得アイテム"), taken through
  // TakeItem; then the cool-down m_nBlockCount: N x 60 passes on the same
  // cell, none once the hero falls or stands on another cell. 0 go on, 1
  // the item cleared the stage, 2 the hero dies.
  int TouchBlockItem(cHero& hero);

  // ---- Tile collision (tile_collision.cpp) ----
  // Key of the cell that holds dot (x, y), and the cell at cell (cx, cy).
  int CellKey(int x, int y) const;
  cBlockCell& CellAt(int cx, int cy);
  // Key of the most solid cell along an edge of the character: x1 = x2 a
  // vertical edge sampled every base height - 1 from y1, y1 = y2 a
  // horizontal one sampled every base width - 1 from x1 (nearest the middle
  // wins among equals); scale + 1 samples; 0 for other lines.
  int ProbeEdge(cCharaBase& chara, int x1, int y1, int x2, int y2);
  // The hero's feet: an odd number of samples from left to exactly right.
  int ProbeFeet(cCharaBase& chara);
  // Key of the most solid of the four corner cells (cell coordinates).
  int ProbeCorners(int left, int top, int right, int bottom, int faction);
  // 0, or 2 when the character dies on the block it met; otherwise pushed
  // out with its contact flag, wall side and block-contact flows.
  int CheckLeftBlock(cCharaBase& chara);
  int CheckRightBlock(cCharaBase& chara);
  int CheckTopBlock(cCharaBase& chara);
  // Finds the floor: lands, reports a deadly floor, or counts the passes in
  // the air up to the fall threshold.
  int CheckBottomBlock(cCharaBase& chara);
  // After a move in x / y: both sides in the order the move asks for.
  int CollideBlocksX(cCharaBase& chara);
  int CollideBlocksY(cCharaBase& chara);
  // The play frame's second look when a contact flag is set.
  int RecheckBlocksX(cCharaBase& chara);
  int RecheckBlocksY(cCharaBase& chara);
  // Keeps a flying character, or any character under auto-scroll, inside
  // the view; KeepInViewY gives 2 for a walking one pushed off the bottom.
  void KeepInViewX(cCharaBase& chara);
  int KeepInViewY(cCharaBase& chara);
  // 1 when a solid cell occupies the character's place.
  int IsPlaceBlocked(cCharaBase& chara);

  // ---- The hero's moves in a pass (hero_pass.cpp) ----
  // Saves what the pass starts from (contacts cleared, box, facing, floor).
  void StartHeroPass(cHero& hero);
  // Moves the hero in x and y against the view and the blocks and runs the
  // crush tests; the death's name ("Dead 1" .. "Dead 9", "Dead SP"), written
  // to the report log, or null when the hero lives on.
  const char* MoveHero(cHero& hero);
  // The hero's flows, the stage-end request, the block action, riding and
  // the moves; 1 when the frame ends (a death or a stage clear).
  int HeroPass(cHero& hero);

  // ---- Placement and spawning (placement.cpp) ----
  // The characters of one placement on stage cell (cell_x, cell_y): clone
  // count + 1 of them, each at its start offsets, carrying a copy of item
  // (or nothing); those outside the grid are dropped. *serial grows by one
  // for each character kept.
  void PlaceCharas(std::list<cChara>& list, int cell_x, int cell_y, int* serial, const cEdChara& placement,
                   const cItem* item);
  // The item of one placement on its cell, moved by its display offsets.
  void PlaceItems(std::list<cItem>& list, int cell_x, int cell_y, int* serial, const cEdItem& placement);
  // Summoned characters with the picture corner at map dots (x, y): the
  // entry with the given faction and facing; one that would stand in a
  // wall is removed again and takes no serial.
  void SpawnChara(std::list<cChara>& list, double x, double y, int faction, int facing, const cEdShot& params,
                  const cEdChara& entry, int* serial);
  // One summoned item with the picture corner at (x, y).
  void SpawnItem(std::list<cItem>& list, double x, double y, const cEdShot& params, const cEdItem& entry,
                 int* serial);
  // Puts, erases or toggles the block of the cell holding (x + 16, y + 16)
  // by the summon type; nonzero when the change was refused or undone (a
  // point outside the grid, a protected cell, a fail flag that met a body).
  int SummonBlock(double x, double y, const cEdShot& params, const cEdBlock& entry);
  // A block newly put on the cell: heroes inside it are spared the crush
  // deaths; 1 when a fail flag meets a hero or an active character there.
  int CheckBlockOverlap(int key, int cell_x, int cell_y, const cEdShot& params);

  // ---- Activity and the character pass (chara_pass.cpp) ----
  // Who is active, on screen, in range and acting in this pass.
  void UpdateActivity();
  // The removal countdowns of characters and items (step of a pass).
  void CountDownLives();
  // Removes a character from the stage (its references, its faction list,
  // CharaList); the next position.
  std::list<cChara>::iterator RemoveChara(std::list<cChara>::iterator position);
  // The characters' pass; 1 when the frame ends.
  int CharaPass(int block_charas);
  // One character's flows and moves with its deaths and crushes; 1 when
  // the frame ends. The character may have left the list afterwards.
  int HandleChara(cChara& chara, int in_chara_pass);
  // Pass 1: characters and items outside their auto-vanish areas go.
  void AutoVanish();
  // The characters' start flows at set-up; those that vanished or lost
  // their HP are removed.
  void StartCharasBeforeStage();

  // ---- Contacts, damage and deaths (contacts.cpp) ----
  // Outcomes: 0 play goes on, 1 the stage was cleared, 2 the hero died.
  // Body hits between characters of different factions (faction pairs
  // i < j); the first kill that ends the pass gives its outcome.
  int ContactPass();
  // The items the hero touches: pickup types 0 once, 1 again after leaving
  // it, 2 never.
  int HeroItemPass(cHero& hero);
  // The taker takes item: shown above the head, its sound, its commands.
  int TakeItem(cItem* item, cCharaBase& taker);
  // The item's command list on the taker (joins with the item commands).
  int RunItemCommands(cItem& item, cCharaBase& taker);
  // ResolveKill, then a stage clear (phase 4) or the hero's death.
  int HandleDeath(cCharaBase& chara);
  // After status changes: the hero's or a character's HP at 0, vanished
  // characters; 1 when the frame ends.
  int DeathSweep();
  // System sound 8 and the hero's Kill; a death cut short by a stage clear
  // clears the stage.
  void KillHero(cCharaBase& hero);
  // The stage-end tally and phase 4.
  void EnterStageClear();
  // Erases an item (the list epoch grows).
  std::list<cItem>::iterator EraseItem(std::list<cItem>::iterator position);
  void EraseItemBySerial(int serial);
  void RemoveCharaBySerial(int serial);

  // ---- Shots (shot_pass.cpp) ----
  // The shots' part of an update pass: update, motion, the auto-vanish of
  // pass 1 and the block test; finished shots leave.
  void ShotPass();
  // Removes a shot from its faction list and the shot list; the next position.
  std::list<cShot>::iterator RemoveShot(std::list<cShot>::iterator position);
  void RemoveShot(const cShot* shot);
  // Empties the shot list (stage set-up, end of the scene).
  void ClearShots();
  // The contact pass's first step: shots against the characters of other
  // factions on the marked passes; the first kill that ends the pass gives
  // its outcome.
  int ShotsAgainstCharas();
  // Its last step: shots of different factions cancel by vanish values.
  void ShotsAgainstShots();
  // The shots of Z layer z (all for z < 0) through the drawing seam.
  void DrawShots(int z, int frozen);

  // ---- Block characters (block_charas.cpp) ----
  // Pushes a character out of the block characters it meets, lands it on
  // one, lets it ride; 2 when it is squeezed.
  int BlockCharaPass(cCharaBase& chara, std::list<cChara>& list);
  // A flying character's second chance on the other axis.
  void ResolveOtherAxis(cCharaBase& chara, std::list<cChara>& list, int vertical);
  // A rider follows the displacement of the character it rides.
  void FollowRiddenChara(cCharaBase& chara);
  int StandsOnRiddenChara(cCharaBase& chara);
  int StandsOnBlockChara(cCharaBase& chara);
  // Every corner inside some block character, now or in the box given.
  int IsSqueezed(cCharaBase& chara, const double box[4]);
  int OverlapsBlockChara(cCharaBase& chara, std::list<cChara>& list, int excluded_serial);
  int BlockCharaAt(cCharaBase& chara, std::list<cChara>& list);
  // The characters of list with the block option, kept for a pass.
  const cVector<cChara*>& BlockCharas(std::list<cChara>& list);

  // ---- Texts, effects, pictures, screen effects (display_objects.cpp) ----
  std::list<cTextObj> m_lstText;
  std::list<cEffectObj> m_lstEffect;
  std::list<cPictureObj> m_lstPicture;
  cScrEffectRun m_ScrEffect;
  // The block cells behind (0) and in front (1) kept drawn between frames,
  // and the copies of the side being drawn (block_draw.cpp).
  cBlockCache m_BlockCache[2];
  std::vector<cBlockBlt> m_vBlockBlits;
  cVector<uint8_t> m_vLayerVisible;  // the stage's background layers shown now
  // An item's command list that runs: how deep such lists nest (0: none),
  // and whether one of its messages is open, so that the messages after
  // the first of a list continue it. Each list starts with none open.
  int m_nItemListDepth = 0;
  int m_bItemMessageOpen = 0;
  // Stage set-up: every display object and its surface goes.
  void ClearDisplayObjects();
  // The drawing steps: pictures behind (front 0) or in front (1), effects,
  // texts; ended objects leave their lists (a picture with its surface).
  void DrawPictures(int front, int frozen);
  void DrawEffects(int frozen);
  void DrawTexts(int frozen);
  // Removes the object of that id if it is still listed (a text with its
  // surface, a picture with its surface and descriptor); 1 when removed.
  int RemoveText(int id);
  int RemoveEffect(int id);
  int RemovePicture(int id);
  // Every picture with every picture surface.
  void RemoveAllPictures();
  // Top-left of an effect or picture of size w x h by the commands'
  // position rule (0 screen centre, 1 the character's centre, 2 the hero's,
  // 3 a screen cell, 4 a stage cell) plus the offsets, in stage dots.
  void PlaceDisplayObject(int pos, int w, int h, int bl_x, int bl_y, int off_x, int off_y, cCharaBase* chara,
                          double* x, double* y);
  // The screen effect's frame (screen_effect.cpp): steps and transforms
  // the finished frame; an ended or unknown kind puts the virtual back
  // buffer back.
  void RunScreenEffect(int frozen);
  // The screen colour change of "画面の色を変更" from its eight
  // parameters, and its frame on the finished frame (last of all).
  void StartScreenColor(const cVector<int32_t>& params);
  void ApplyScreenColor(int frozen);
  cScreenColor m_ScreenColor;
  // "ゲームウエイト": an invisible timer text of tenths x 6 frames, the
  // pause thread's wait for that long, then the timer goes.
  void GameWait(int tenths);
  // The rising icons over the hero: an item just taken (kind, number,
  // frame of its graphic), the extra life of the clear tally; the id of
  // the text object.
  int AddPickupIcon(int kind, int no, int frame);
  int AddExtraLifeIcon();

  // ---- Drawing (play_draw.cpp) ----
  // Draws or steps the hero's death animation and handles its end: a
  // retry, the miss menu or game over.
  void DrawHero(int frozen);

  // ---- Stage looks (background_layers.cpp, block_draw.cpp, status_display.cpp) ----
  // Steps the auto-scroll offsets of the first eight layers; every drawn
  // frame in every phase.
  void ScrollBackgrounds();
  // Sets every layer's auto-scroll offsets to 0 (stage set-up).
  void ResetLayerOffsets();
  // The shown layers whose front flag equals front; the back pass fills
  // palette colour 16 when no layer at all is shown.
  void DrawBackground(int front);
  bool LayerShown(int i) const;
  // The 16 x 21 cells under the view whose front flag equals front, whose
  // conditions hold and that are not transparent.
  void DrawBlocks(int front);
  // 1 when the cells DrawBlocks draws cover the whole view with pixels
  // that hide what lies under them (none transparent), so that the layers
  // behind need not be drawn. side 0 or 1: the cells of that side alone.
  int BlocksHideView(int side = -1);
  // The status window and the time left (warning_sound: may request the
  // warning sound).
  void DrawHud();
  void DrawTimer(int warning_sound);
  // The shot work sheets 63 and 64 from the shot sheets 20 and 21, and the
  // database's character, sword and effect bitmap lists (stage_graphics.cpp);
  // Init calls them after loading the system surfaces.
  void BuildWorkSheets();
  void LoadCharaBitmaps();
  void LoadSwordBitmaps();
  void LoadEffectBitmaps();
  // Rebuilds the sight mask (surfaces 65 and 66) for the hero's sight
  // (sight_mask.cpp): at set-up and whenever the sight changes.
  void CreateSightMask();
  // A status operation or a statement changed the hero's sight: the mask
  // is made again when the hero's sight is limited.
  void OnHeroSightChanged();
  double m_dLayerOffset[8][2] = {};  // auto-scroll offsets x, y of layers 0-7

  typedef int (cPlayScene::*PhaseProc)();
  PhaseProc m_aPhaseProc[kPlayPhases];
  int m_nPausedPhase = 0, m_nPausedStep = 0;
  int m_nStageEnd = 0;
  cScrollAxis m_ScrollX, m_ScrollY;
  cWaitRecord m_Wait;
  volatile int m_bClosing = 0;
  int m_nPass = 0;
  int m_nPassCount = 0;
  cVector<int32_t> m_vShotHitPass;
  int m_nTimeLeft = 0;
  int m_bNoTimeLimit = 0;
  int m_nFrames = 0;
  int m_nTime = 0;
  int m_nBanner = 0, m_nBanner2 = 0;
  int m_nSeed = 0;
  int m_bHoldButtons = 0;
  int m_bStatusChanged = 0;
  cVector<int32_t> m_vStageVar;
  cVector<uint8_t> m_vGroupMark;
  int m_nNextCharaId = 0, m_nNextItemId = 0, m_nNextShotId = 0;
  int m_bVanishEnemy = 0, m_bVanishBlockEnemy = 0, m_bVanishItem = 0;
  int m_nNextPart = 0;
  int m_bRankIn = 0;
  cVector<int32_t> m_vRankPos;
  cVector<int32_t> m_vResult;
  std::string m_strRankName;
  int m_bRanked = 0;
  int m_bDecideKept = 0;   // the stage end's decide press, made while its banner stood, waits for the key's turn
  int m_nFps = 0;          // the frame rate the scene manager measured
  int m_bDrawn = 0;        // the stage has been drawn once (its pictures are loaded)
  int m_nListEpoch = 0;    // grows whenever a character or an item leaves its list
  int m_nMenuEntries = 2;  // entries of the pause menu (3 with retry)
  int m_nPauseFrames = 0;  // frames the pause thread has drawn
  cVector<cVector<cCharaBase*>> m_vCharaByFaction;
  cVector<cVector<cShot*>> m_vShotByFaction;
  cVector<int32_t> m_vToggledCell;  // cells the toggling block summon being fired changed
  std::list<cShot> m_lstShot;       // the shots and sword swings of the stage

  // A list with its judgement and the once-true latch; an empty list holds.
  int CheckOwnerConditions(const cVector<cEdCondition>& list, int judgement, int once, uint8_t* latch,
                           cCharaBase* chara);

 private:
  // The body hit of a meeting pair; *killed is set when it killed one.
  int BodyHit(int fa, int ia, int fb, int ib, bool* killed);
  cVector<cChara*> m_vBlockCharas;
  const std::list<cChara>* m_pBlockCharaList = nullptr;
  int m_nBlockCharaPass = -1, m_nBlockCharaEpoch = -1;
  size_t m_nBlockCharaCount = 0;
  bool StillListed(int faction, int index, const cCharaBase* chara) const;
  int PutSummonedBlock(int key, int cell_x, int cell_y, const cEdShot& params, const cEdBlock& entry);
  int ProbeEdgeSolidity(cCharaBase& chara, int x1, int y1, int x2, int y2, int* solidity);
  int CheckSideBlock(cCharaBase& chara, int side);
};

// 2 for the hero, else kills a character that is not dying yet: 1 when
// that cleared the stage, else 0.
int ResolveKill(cCharaBase& chara);
// Draws a character for the frame; 1 when its death animation has finished
// (the caller removes it).
int DrawChara(cChara& chara, int frozen);

// The play's random numbers: the linear congruential generator of the game
// thread (x = x * 214013 + 2531011, value (x >> 16) & 32767).
void PlaySrand(uint32_t seed);
int PlayRand();
// The generator's state, for the replay fingerprint.
uint32_t PlayRandState();

// Which music request a set-up makes: the BGM number to request, or -1 for
// none. restart: the set-up may restart the music; keep: the stage's
// keep-playing switch; last: the BGM the main window played last.
int StageBgmRequest(int restart, int keep, int stage_bgm, int last_bgm);

// The passes (of n) on which characters and shots are tested against each
// other for a precision p (0: every pass): 1 marks a pass.
cVector<int32_t> BuildShotHitPasses(int n, int p);

#ifdef _WIN32
// Thread procedure of thPause: the wait of scene->m_Wait.
unsigned __stdcall PauseLoop(void* scene);
#endif

// Makes the play scene the scene manager's scene type 4 (called by the
// start-up before the first frame).
void RegisterPlayScene();

// Set by the front end: starts free play of a stage file again (the play
// scene's fade-out in free mode); 0 on failure. Null: nothing restarts.
extern int (*StartStageFileHook)(const char* path, int newest);
