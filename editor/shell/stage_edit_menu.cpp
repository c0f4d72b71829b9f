/*
 * Builds the enabled and checked states of the stage editor's menu items and toolbar buttons from
 * one cStageMenuInput. Each builder walks fixed id tables in order. First come the commands that
 * are always enabled, then the commands that need an open stage, which are enabled through
 * Enabled. The menu adds the three view toggles last, so the result lists ids in table order.
 */
#include "editor/shell/stage_edit_menu.h"

#include "editor/shell/resource.h"

namespace {
// Enabled with or without a stage and never checked.
const int kAlways[] = {ID_STAGE_NEW, ID_STAGE_OPEN, ID_COMMON_PALETTE_SAVE, ID_DATABASE,  ID_WORLD_MAP,
                       ID_SYSTEM,    ID_PRJ_OPTION, ID_TEST_PLAY_ALL,       ID_BMP_CONVERT};
const int kWithStage[] = {ID_STAGE_CLOSE,    ID_STAGE_SAVE_AS,   ID_STAGE_SAVE,         ID_UNDO,
                          ID_REDO,           ID_KIND_BLOCK,      ID_KIND_CHARA,         ID_KIND_ITEM,
                          ID_CLEAR_BLOCKS,   ID_CLEAR_CHARAS,    ID_CLEAR_ITEMS,        ID_CLEAR_ALL,
                          ID_STAGE_SETTINGS, ID_STAGE_PALETTE_LOAD, ID_STAGE_PALETTE_SAVE, ID_STAGE_OPTION,
                          ID_TEST_PLAY};
const int kToolAlways[] = {ID_STAGE_NEW, ID_STAGE_OPEN, ID_TEST_PLAY_ALL_TOOL};
const int kToolWithStage[] = {ID_STAGE_SAVE,      ID_UNDO,           ID_REDO,          ID_KIND_BLOCK_TOOL,
                              ID_KIND_CHARA_TOOL, ID_KIND_ITEM_TOOL, ID_TEST_PLAY_TOOL};

// Undo and redo need a step as well as a stage.
int Enabled(int id, int with_stage, const cStageMenuInput& in) {
  if (!with_stage) return 1;
  if (!in.m_bStageOpen) return 0;
  // Undo needs an open stage and at least one recorded step, so with a stage open and m_nUndoCount
  // 0 it is disabled.
  if (id == ID_UNDO) return in.m_nUndoCount > 0;
  if (id == ID_REDO) return in.m_nRedoCount > 0;
  return 1;
}
}  // namespace

std::vector<cCommandState> StageMenuStates(const cStageMenuInput& in) {
  std::vector<cCommandState> out;
  for (int id : kAlways) out.push_back({id, 1, 0});
  for (int id : kWithStage) {
    cCommandState s{id, Enabled(id, 1, in), 0};
    // The kind items have consecutive ids, so the offset from ID_KIND_BLOCK is the kind: kind 1
    // checks only ID_KIND_CHARA. This check does not test m_bStageOpen, unlike the toolbar's.
    if (id >= ID_KIND_BLOCK && id <= ID_KIND_ITEM) s.m_bChecked = id - ID_KIND_BLOCK == in.m_nPaletteKind;
    out.push_back(s);
  }
  // The view toggles are always enabled, and each check mirrors its shown flag.
  out.push_back({ID_VIEW_COMMON_PALETTE, 1, in.m_bShowCommon ? 1 : 0});
  out.push_back({ID_VIEW_STAGE_PALETTE, 1, in.m_bShowStage ? 1 : 0});
  out.push_back({ID_VIEW_GROUP, 1, in.m_bShowGroup ? 1 : 0});
  return out;
}

std::vector<cCommandState> StageToolbarStates(const cStageMenuInput& in) {
  std::vector<cCommandState> out;
  for (int id : kToolAlways) out.push_back({id, 1, 0});
  for (int id : kToolWithStage) {
    cCommandState s{id, Enabled(id, 1, in), 0};
    // A button shows pressed only while a stage is open, so with no stage all three kind buttons
    // are up even though m_nPaletteKind keeps its value.
    if (id >= ID_KIND_BLOCK_TOOL && id <= ID_KIND_ITEM_TOOL)
      s.m_bChecked = in.m_bStageOpen && id - ID_KIND_BLOCK_TOOL == in.m_nPaletteKind;
    out.push_back(s);
  }
  return out;
}
