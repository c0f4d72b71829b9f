// The stage-palette file (extension "wyle", kept in data\wyle\): the data
// version followed directly by the stage block, character and item
// palettes, each a u32 count and the entries. No record header, no end
// marker; the entries are read with the file's version, so an older file
// goes through each entry's upgrades.
#include "common/dat_file.h"
#include "editor/data/stage.h"

int cEdStage::SavePaletteFile(const char* path) {
  FILE* fp = DatOpenWrite(path);
  if (!fp) return 0;
  WriteBlockList(fp, m_vBlockPal);
  WriteCharaList(fp, m_vCharaPal);
  WriteItemList(fp, m_vItemPal);
  return DatClose(fp);
}

int cEdStage::LoadPaletteFile(const char* path, int strip_cr) {
  FILE* fp = DatOpenRead(path);
  if (!fp) return 0;
  // The lists are read beside the stage and replace its palettes only when
  // the whole file was read; while they read, they are the stage palette
  // their entries inherit from.
  cVector<cEdBlock> blocks;
  cVector<cEdChara> charas;
  cVector<cEdItem> items;
  const cEdPaletteLists saved = PaletteLists;
  PaletteLists.m_pStageBlocks = &blocks;
  PaletteLists.m_pStageCharas = &charas;
  PaletteLists.m_pStageItems = &items;
  const int saved_strip = DatStripCR;
  DatStripCR = strip_cr ? 1 : saved_strip;
  ReadBlockList(fp, blocks);
  ReadCharaList(fp, charas);
  ReadItemList(fp, items);
  DatStripCR = saved_strip;
  PaletteLists.m_pStageBlocks = saved.m_pStageBlocks;
  PaletteLists.m_pStageCharas = saved.m_pStageCharas;
  PaletteLists.m_pStageItems = saved.m_pStageItems;
  if (!DatClose(fp)) return 0;
  // Entry 0 stands for "no entry" and always exists; the minimum of two
  // entries waits for the stage's next normalisation.
  if (blocks.empty()) blocks.resize(1);
  if (charas.empty()) charas.resize(1);
  if (items.empty()) items.resize(1);
  m_vBlockPal.swap(blocks);
  m_vCharaPal.swap(charas);
  m_vItemPal.swap(items);
  InheritPlacedBlocks();
  InheritPlacedCharas();
  InheritPlacedItems();
  return 1;
}
