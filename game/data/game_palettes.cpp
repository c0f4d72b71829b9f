/*
 * Points the palette-entry parent lists at the Game's common palette and the stage's palettes,
 * then looks up item entries through those same pointers, so ConnectGamePalettes must run before
 * FindPaletteItem can return anything.
 */
#include "game/data/game_palettes.h"

#include <cstdint>

void ConnectGamePalettes(cEdCommonPalette& common, cEdStage& stage) {
  PaletteLists.m_pCommonBlocks = &common.m_vBlockPal;
  PaletteLists.m_pCommonCharas = &common.m_vCharaPal;
  PaletteLists.m_pCommonItems = &common.m_vItemPal;
  PaletteLists.m_pStageBlocks = &stage.m_vBlockPal;
  PaletteLists.m_pStageCharas = &stage.m_vCharaPal;
  PaletteLists.m_pStageItems = &stage.m_vItemPal;
  ProjectDefaults = nullptr;
}

const cEdItem* FindPaletteItem(int kind, int number) {
  const std::vector<cEdItem>* list = kind == kPaletteCommon  ? PaletteLists.m_pCommonItems
                                     : kind == kPaletteStage ? PaletteLists.m_pStageItems
                                                             : nullptr;
  // The low 16 bits are read as signed, so 65535 becomes -1 and the range check rejects it.
  const int index = static_cast<int16_t>(number);
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[index];
}
