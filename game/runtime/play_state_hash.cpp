#include "game/runtime/play_state_hash.h"

#include <cstring>

#include "game/data/game_globals.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
// FNV-1a over the bytes of each value.
class cHasher {
 public:
  template <class T>
  void Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) m_Hash = (m_Hash ^ b) * 1099511628211ull;
  }
  template <class List>
  void AddList(const List& list) {
    Add(list.size());
    for (const auto& v : list) Add(v);
  }
  uint64_t m_Hash = 14695981039346656037ull;
};
}  // namespace

uint64_t PlayStateHash(const cPlayScene& scene) {
  cHasher h;
  const cStorySave& play = PlayData;
  for (int32_t v : {play.m_nLives, play.m_nScore, play.m_nPlayScore, play.m_nTotalScore, play.m_nSumRestTime,
                    play.m_nSumClearTime, play.m_nSumRestHP, play.m_nSumRestSP, play.m_nWorld,
                    play.m_nStageNo, play.m_nBgm})
    h.Add(v);
  h.AddList(play.m_CommonVar);
  if (Input.Size() > 0) {
    h.Add(Input[0].m_wDirection);
    h.Add(Input[0].m_wButtons);
  }
  for (int v : {scene.m_nPhase, scene.m_nFrames, scene.m_nTime, scene.m_nTimeLeft, scene.m_nPassCount,
                scene.m_nStageEnd, scene.m_nSeed})
    h.Add(v);
  h.Add(scene.m_ScrollX.m_dPos);
  h.Add(scene.m_ScrollY.m_dPos);
  h.AddList(scene.m_vStageVar);
  for (const cHero& hero : Player) {
    h.Add(hero.m_dX);
    h.Add(hero.m_dY);
  }
  for (const cChara& chara : CharaList) {
    h.Add(chara.m_dX);
    h.Add(chara.m_dY);
    h.Add(chara.m_nHp);
  }
  for (const cItem& item : ItemList) {
    h.Add(item.m_dX);
    h.Add(item.m_dY);
  }
  return h.m_Hash;
}
