// Small arenas for the contact, death, block-character and drawing tests:
// a floor stage with the hero, other characters and items put on cells,
// and counters over the requests the play scene made.
#pragma once
#include <algorithm>
#include <string>

#include "editor/data/command_catalogue.h"
#include "game/runtime/play_platform.h"
#include "tests/game_runtime/play_driver.h"

namespace combat {
// 20 x 15 cells, ground on the bottom row, the hero standing at (3, 13).
inline cGameStage Arena(int hit_level = 4) {
  cGameStage s = test_stage::Make(20, 15, hit_level, 0.5);
  test_stage::Row(s, 0, 19, 14);
  test_stage::Hero(s, 3, 13);
  return s;
}
// The hero's placement record of the arena.
inline cEdChara& HeroDef(cGameStage& s) { return s.m_vPlacedCharas.front(); }
// A computer character on cell (x, y); valid until the next one is put.
inline cEdChara& Chara(cGameStage& s, int x, int y, int faction = 2) {
  cEdChara c;
  c.m_GraphicNo = 3;
  c.m_Control = 1;
  c.m_Faction = (uint8_t)faction;
  c.m_CarryItemIndex = -1;
  c.m_X = (int16_t)x;
  c.m_Y = (int16_t)y;
  s.m_vPlacedCharas.push_back(c);
  return s.m_vPlacedCharas.back();
}
inline cEdItem& Item(cGameStage& s, int x, int y, int pickup, int sound) {
  cEdItem item;
  item.m_GraphicNo = 2;
  item.m_PickupType = (uint8_t)pickup;
  item.m_Sound = (int16_t)sound;
  item.m_X = (int16_t)x;
  item.m_Y = (int16_t)y;
  s.m_vPlacedItems.push_back(item);
  return s.m_vPlacedItems.back();
}
// A flow of one command of kind that starts on trigger.
inline cEdFlow FlowOf(int trigger, int kind) {
  cEdFlow f;
  f.m_Trigger = (uint8_t)trigger;
  f.m_Commands.push_back(NewCommand(0, kind));
  return f;
}
// How often the play scene asked for what ("se 7" ...).
inline int Requests(const std::string& what) {
  const auto& r = PlayRecordedRequests();
  return (int)std::count(r.begin(), r.end(), what);
}
// The character of CharaList with the given serial, or null.
inline cChara* BySerial(int serial) {
  for (cChara& c : CharaList)
    if (c.m_nSerial == serial) return &c;
  return nullptr;
}
}  // namespace combat
