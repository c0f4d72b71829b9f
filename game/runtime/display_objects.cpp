// The play scene's texts, effects and pictures: their drawing steps, their
// removal (with the surfaces they use) and the position rule that the
// effect and picture commands share.
#include "common/containers.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/display_objects_platform.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_end_platform.h"
#include "game/runtime/stage_objects.h"

// Empties the text, effect and picture lists and resets the screen effect, then rebuilds
// m_vLayerVisible with one entry per background of the loaded stage: 1 for a background shown at
// start, 0 otherwise.
void cPlayScene::ClearDisplayObjects() {
  m_lstText.clear();
  m_lstEffect.clear();
  m_lstPicture.clear();
  m_ScrEffect = cScrEffectRun();
  PlayReleaseStageSurfaces();
  m_vLayerVisible.clear();
  for (const cEdBackground& b : LoadedStage.m_vBackgrounds) m_vLayerVisible.push_back(b.m_bShowAtStart ? 1 : 0);
}

void cPlayScene::DrawPictures(int front, int frozen) {
  // b counts every picture in the list, front or back, so it stays the picture's index into
  // PictureSurfaces; with pictures [back, front, back], drawing the back layer uses b = 0 and b =
  // 2.
  int b = 0;
  for (auto it = m_lstPicture.begin(); it != m_lstPicture.end();) {
    // A picture of the other layer is not drawn but still counted, or the indices after it would
    // slip.
    if ((it->m_bFront != 0) != (front != 0)) {
      ++it, ++b;
      continue;
    }
    if (it->Draw(b, frozen)) {
      // The ended picture leaves with the surface of its index, so the
      // pictures after it keep theirs.
      RemovePictureSurface(b);
      it = m_lstPicture.erase(it);
      continue;
    }
    ++it, ++b;
  }
}

// A Draw that returns true ends its effect, which is erased here; erase hands back the next
// element, so nothing is skipped.
void cPlayScene::DrawEffects(int frozen) {
  for (auto it = m_lstEffect.begin(); it != m_lstEffect.end();)
    it = it->Draw(frozen) ? m_lstEffect.erase(it) : std::next(it);
}

void cPlayScene::DrawTexts(int frozen) {
  for (auto it = m_lstText.begin(); it != m_lstText.end();)
    it = it->Draw(frozen) ? m_lstText.erase(it) : std::next(it);
}

// Finds the first text with this id, releases its surface and erases it; 1 when found, 0 when no
// text has the id.
int cPlayScene::RemoveText(int id) {
  for (auto it = m_lstText.begin(); it != m_lstText.end(); ++it) {
    if (it->m_nId != id) continue;
    it->ReleaseSurface();
    m_lstText.erase(it);
    return 1;
  }
  return 0;
}

// Effects have no surface step of their own; the entry is just erased.
int cPlayScene::RemoveEffect(int id) {
  for (auto it = m_lstEffect.begin(); it != m_lstEffect.end(); ++it) {
    if (it->m_nId != id) continue;
    m_lstEffect.erase(it);
    return 1;
  }
  return 0;
}

int cPlayScene::RemovePicture(int id) {
  int b = 0;
  // b follows the list position, so the surface removed has the same index as the picture.
  for (auto it = m_lstPicture.begin(); it != m_lstPicture.end(); ++it, ++b) {
    if (it->m_nId != id) continue;
    RemovePictureSurface(b);
    m_lstPicture.erase(it);
    return 1;
  }
  return 0;
}

void cPlayScene::RemoveAllPictures() {
  // Removed from the last index down, so each removal leaves the lower indices still to be removed
  // in place.
  for (int b = (int)m_lstPicture.size() - 1; b >= 0; --b) RemovePictureSurface(b);
  // Surfaces without an object (none should be left) go as well.
  while (PictureSurfaces.Size() > 0) RemovePictureSurface(PictureSurfaces.Size() - 1);
  m_lstPicture.clear();
}

// Places a text, effect or picture of size w x h and writes its top-left stage position. pos 0
// centres it on the 640 x 480 view, 1 on chara, 2 on the first hero, 3 at block (bl_x, bl_y) of
// the view, 4 at that block of the stage past the scroll border; any other pos gives only the
// offset.
void cPlayScene::PlaceDisplayObject(int pos, int w, int h, int bl_x, int bl_y, int off_x, int off_y,
                                    cCharaBase* chara, double* x, double* y) {
  const double vx = m_ScrollX.m_dPos, vy = m_ScrollY.m_dPos;
  double px = 0, py = 0;
  // With no hero, or a null chara for pos 1, who is null and the position stays at 0, 0 plus the
  // offset.
  cCharaBase* who = pos == 2 ? (Player.Size() > 0 ? &Player[P1] : nullptr) : chara;
  switch (pos) {
    case 0:
      // w / 2 is integer division: w = 33 with the view at x 100 gives 100 + 320 - 16 = 404.
      px = vx + 320 - w / 2;
      py = vy + 240 - h / 2;
      break;
    case 1:
    case 2:
      if (who) {
        who->UpdateScreenRect();
        px = who->m_rcScreen[0] + (who->m_nGfxW >> 1) + vx - w / 2;
        py = who->m_rcScreen[1] + (who->m_nGfxH >> 1) + vy - h / 2;
      }
      break;
    case 3:
      // pos 3 with bl = (2, 1) and the view at (100, 50) gives (164, 82) before the offset.
      px = vx + bl_x * 32;
      py = vy + bl_y * 32;
      break;
    case 4:
      px = double((bl_x + m_ScrollX.m_nBorder) * 32);
      py = double((bl_y + m_ScrollY.m_nBorder) * 32);
      break;
    default:
      break;
  }
  *x = px + off_x;
  *y = py + off_y;
}


// Holds the game for tenths x 6 passes: a pausing text with no visible kind and the wait counter
// both get that time (5 tenths gives 30), the pause thread runs, and the text is removed by its id
// afterwards.
void cPlayScene::GameWait(int tenths) {
  cTextArgs a;
  a.kind = kTextNone;
  a.show_mode = kShowForTime;
  a.time = tenths * 6;
  a.pause = 1;
  m_lstText.emplace_back(a);
  // The id is taken right after emplace_back, while the new text is still the list's last one.
  const int id = m_lstText.back().m_nId;
  m_Wait.Fill(0, 0, tenths * 6, 0);
  RunPauseThread(1);
  RemoveText(id);
}

namespace {
// Adds an icon text at position code 4, shown for 30 passes and owned by the first hero's serial
// (0 with no hero); returns its id.
int AddIcon(cPlayScene& scene, int kind, int icon_kind, int no, int frame, int pause) {
  cTextArgs a;
  a.kind = kind;
  a.icon_kind = icon_kind;
  a.icon_no = no;
  a.icon_frame = frame;
  a.pos = 4;
  a.show_mode = kShowForTime;
  a.time = 30;
  a.pause = pause;
  a.owner_id = Player.Size() > 0 ? Player[P1].m_nSerial : 0;
  scene.m_lstText.emplace_back(a);
  return scene.m_lstText.back().m_nId;
}
}  // namespace

int cPlayScene::AddPickupIcon(int kind, int no, int frame) { return AddIcon(*this, kTextIcon, kind, no, frame, 0); }
// Only the extra-life icon pauses; the pickup icon passes pause 0.
int cPlayScene::AddExtraLifeIcon() { return AddIcon(*this, kTextExtraLife, 0, 0, 0, 1); }

namespace {
// The extra life's icon over the hero during the clear tally's wait.
int ExtraLifeIcon = 0;
// on adds the icon and keeps its id; off removes the text of the last id kept.
void ShowExtraLifeIcon(cPlayScene& scene, int on) {
  if (on)
    ExtraLifeIcon = scene.AddExtraLifeIcon();
  else
    scene.RemoveText(ExtraLifeIcon);
}
struct cExtraLifeHookInit {
  // Runs at static initialisation, so the hook is set before any scene can call it.
  cExtraLifeHookInit() { ExtraLifeTextHook = ShowExtraLifeIcon; }
} ExtraLifeHookInit;
}  // namespace
