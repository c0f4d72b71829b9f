// Presentation commands: messages, graphic and animation changes,
// effects, character and screen effects, pictures, the screen colour, the
// background layers, sounds and music.
#include "game/runtime/presentation_commands.h"

#include <algorithm>
#include <string>

#include "common/log.h"
#include "common/platform.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/command_state.h"
#include "game/runtime/compare_helpers.h"
#include "game/runtime/display_objects_platform.h"
#include "game/runtime/hero.h"
#include "game/runtime/item_commands.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
// Parameter k of the command's definition, or 0 when the command has no definition or k is out of
// range, so handlers can read any index without checking; a picture command with only 8 parameters
// reads P(s, 10) as 0 and so never pauses.
int P(const cCommandState& s, int k) {
  return s.m_pDef && s.m_pDef->m_Params.InRange(k) ? s.m_pDef->m_Params[k] : 0;
}

// The key waits of a pausing message or picture: mode 2 waits its time,
// every other mode waits for the decide key.
int WaitsForKey(int show_mode) { return show_mode != kShowForTime; }

// Builds a message text from parameters 0-9 and lists it; with the pause flag it waits inside the
// command through the pause thread, then removes its own text. Always returns 0.
int ExecMessage(cCharaBase& chara, cCommandState& s) {
  cPlayScene* scene = PlayScene;
  // A closing scene or a command without a definition shows nothing.
  if (!scene || scene->m_bClosing || !s.m_pDef) return 0;
  cTextArgs a;
  a.kind = kTextMessage;
  a.text = s.m_pDef->m_Text.c_str();
  a.pos = P(s, 0);
  a.bl_x = P(s, 1);
  a.bl_y = P(s, 2);
  a.off_x = P(s, 3);
  a.off_y = P(s, 4);
  a.keep_on_screen = P(s, 5);
  a.show_mode = P(s, 6);
  // The time parameter is scaled by 6: a value of 5 gives 30.
  a.time = P(s, 7) * 6;
  a.pause = P(s, 8);
  a.expand = P(s, 9);
  // Positions 4-6 belong to player 1 when there is one, and otherwise to the running character;
  // positions 1-3 belong to the character; any other position leaves the owner unset.
  if (a.pos >= 4 && a.pos <= 6 && Player.Size() > 0)
    a.owner_id = Player[P1].m_nSerial;
  else if (a.pos >= 1 && a.pos <= 6)
    a.owner_id = chara.m_nSerial;
  // The continued flag also goes to the wait, and a continued key wait plays no sound 11.
  a.continued = TakeMessageContinued();
  scene->m_lstText.emplace_back(a);
  // The id is read right after the text is added, because the list may change during the pause.
  const int id = scene->m_lstText.back().m_nId;
  if (!a.pause) return 0;
  if (WaitsForKey(a.show_mode)) {
    scene->m_Wait.Fill(1, 1, 0, a.continued);
    if (!a.continued) RequestSe(11);
  } else {
    scene->m_Wait.Fill(1, 0, a.time, a.continued);
  }
  scene->RunPauseThread(1);
  scene->RemoveText(id);
  return 0;
}

// Parameter 1 goes into both the live graphic number and the definition's copy; the kind and the
// shift change only the copy.
int ExecChangeGraphic(cCharaBase& chara, cCommandState& s) {
  chara.m_Def.m_GraphicKind = uint8_t(P(s, 0));
  chara.m_nGraphicNo = int16_t(P(s, 1));
  chara.m_Def.m_GraphicNo = int16_t(P(s, 1));
  chara.m_Def.m_GraphicShift = int16_t(P(s, 2));
  return 0;
}

int ExecChangeAnimeSet(cCharaBase& chara, cCommandState& s) {
  chara.SetAnimeSet(P(s, 0), 0);
  return 0;
}

int ExecRunAnime(cCharaBase& chara, cCommandState& s) {
  cAnimPlayer p;
  // Outside any flow (an item taken on contact) the player belongs to no
  // flow, so no flow's release, pause or resume reaches it.
  p.m_nSerial = FlowRun.m_pFlow ? FlowRun.m_pFlow->m_nSerial : -1;
  p.m_nAnime = P(s, 0);
  p.m_bHold = 0;
  p.m_nRemaining = 0;
  p.m_nCommandTime = 0;
  chara.StartAnimPlayer(p);
  // The prepared player is put at the front of the list, ahead of the ones already running.
  chara.m_Anims.insert(chara.m_Anims.begin(), p);
  return 0;
}

// Index 0 clears every effect. Otherwise the cell size is scaled by parameter 6 as a percentage,
// the effect is placed against the character, and parameter 7 pauses for EffectFrames(index)
// frames.
int ExecRunEffect(cCharaBase& chara, cCommandState& s) {
  cPlayScene* scene = PlayScene;
  if (!scene) return 0;
  const int index = P(s, 0);
  if (index == 0) {
    scene->m_lstEffect.clear();
    return 0;
  }
  const cEdEffect& e = Database.m_vEffect.At((int16_t)index);
  const int w = PercentRound(e.m_nCellW, P(s, 6)), h = PercentRound(e.m_nCellH, P(s, 6));
  double x, y;
  scene->PlaceDisplayObject(P(s, 1), w, h, P(s, 2), P(s, 3), P(s, 4), P(s, 5), &chara, &x, &y);
  scene->m_lstEffect.emplace_back(index, x, y, w, h, P(s, 7));
  if (!P(s, 7)) return 0;
  const int id = scene->m_lstEffect.back().m_nId;
  scene->m_Wait.Fill(2, 0, EffectFrames(index), 0);
  scene->RunPauseThread(1);
  // The effect may have ended during the wait: only its own goes.
  scene->RemoveEffect(id);
  return 0;
}

int ExecRunCharaEffect(cCharaBase& chara, cCommandState& s) {
  chara.m_Effect.Start(P(s, 0), P(s, 1), P(s, 2));
  return 0;
}

int ExecRunScrEffect(cCharaBase&, cCommandState& s) {
  if (PlayScene) PlayScene->m_ScrEffect.Start(P(s, 0), P(s, 1), P(s, 2));
  return 0;
}

// Index 0 removes all pictures. A picture whose file cannot be loaded logs the message, shows it
// in a box and asks for the close, with nothing listed.
int ExecShowPicture(cCharaBase& chara, cCommandState& s) {
  cPlayScene* scene = PlayScene;
  if (!scene) return 0;
  const int index = P(s, 0);
  if (index == 0) {
    scene->RemoveAllPictures();
    return 0;
  }
  const cEdPicture& entry = Database.m_vPicture.At((int16_t)index);
  int bw = 0, bh = 0;
  if (!LoadPictureSurface(entry.m_strFile, &bw, &bh)) {
    const std::string text = PictureLoadFailText(index, entry);
    Log("%s", text.c_str());
    SysMessageBox(text.c_str(), "", 0);
    PlayPostClose();
    return 0;
  }
  const int percent = P(s, 7);
  const int w = PercentRound(bw, percent), h = PercentRound(bh, percent);
  double x, y;
  scene->PlaceDisplayObject(P(s, 1), w, h, P(s, 2), P(s, 3), P(s, 4), P(s, 5), &chara, &x, &y);
  // Parameter 9 is scaled by 6 as in the message; parameter 10 is the pause flag.
  scene->m_lstPicture.emplace_back(index, x, y, w, h, P(s, 6), percent, P(s, 8), P(s, 9) * 6, P(s, 10));
  if (!P(s, 10)) return 0;
  const int id = scene->m_lstPicture.back().m_nId;
  if (WaitsForKey(P(s, 8)))
    scene->m_Wait.Fill(3, 1, 0, 0);
  else
    scene->m_Wait.Fill(3, 0, P(s, 9) * 6, 0);
  scene->RunPauseThread(1);
  scene->RemovePicture(id);
  return 0;
}

int ExecScreenColor(cCharaBase&, cCommandState& s) {
  if (PlayScene && s.m_pDef) PlayScene->StartScreenColor(s.m_pDef->m_Params);
  return 0;
}

// Layer numbers are 1-based: n = 1 is entry 0, and 0 or a number past the list does nothing. Mode
// 0 shows the layer, 1 hides it, 2 toggles it, and any other value leaves it.
int ExecChangeBack(cCharaBase&, cCommandState& s) {
  cPlayScene* scene = PlayScene;
  const int n = P(s, 0);
  if (!scene || n < 1 || n > scene->m_vLayerVisible.Size()) return 0;
  uint8_t& v = scene->m_vLayerVisible[n - 1];
  switch (P(s, 1)) {
    case 0:
      v = 1;
      break;
    case 1:
      v = 0;
      break;
    case 2:
      v = !v;
      break;
    default:
      break;
  }
  return 0;
}

int ExecPlaySound(cCharaBase& chara, cCommandState& s) {
  // With the on-screen flag, a character off the screen plays nothing.
  if (s.m_pDef && s.m_pDef->m_OnScreenSound && !chara.m_bOnScreen) return 0;
  RequestDbSe(P(s, 0));
  return 0;
}

int ExecPlayBgm(cCharaBase&, cCommandState& s) {
  if (PlayScene) PlayScene->RequestBgm(P(s, 0), P(s, 1));
  return 0;
}
}  // namespace

// The file name when there is one; otherwise the entry's number, then its name in brackets when it
// has one.
std::string PictureLoadFailText(int index, const cEdPicture& entry) {
  if (!entry.m_strFile.empty()) return entry.m_strFile + " 読み込み失敗！";
  std::string text = "ピクチャー " + std::to_string(index);
  if (!entry.m_strName.empty()) text += "「" + entry.m_strName + "」";
  return text + "（ファイル名なし） 読み込み失敗！";
}

void RegisterPresentationCommands() {
  CommandExecTable[kCmdMessage] = ExecMessage;
  CommandExecTable[kCmdChangeGraphic] = ExecChangeGraphic;
  CommandExecTable[kCmdChangeAnimeSet] = ExecChangeAnimeSet;
  CommandExecTable[kCmdRunAnime] = ExecRunAnime;
  CommandExecTable[kCmdRunEffect] = ExecRunEffect;
  CommandExecTable[kCmdRunCharaEffect] = ExecRunCharaEffect;
  CommandExecTable[kCmdRunScrEffect] = ExecRunScrEffect;
  CommandExecTable[kCmdShowPicture] = ExecShowPicture;
  CommandExecTable[kCmdScreenColor] = ExecScreenColor;
  CommandExecTable[kCmdChangeBack] = ExecChangeBack;
  CommandExecTable[kCmdPlaySound] = ExecPlaySound;
  CommandExecTable[kCmdPlayBgm] = ExecPlayBgm;
}
