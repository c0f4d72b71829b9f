/*
 * Builds a new stage into a separate cEdStage and swaps it into EditStage only once it is
 * complete. BuildNewStage loads the template's newest version or resets to defaults, then replaces
 * the three palettes according to the chosen source. It returns 0 after showing a message on any
 * missing or unreadable file. CreateNewStage runs only after a successful build: it clears the
 * history, takes the built content, marks the stage open with no path, and saves EditConfig.
 */
#include "editor/shell/new_stage.h"

#include "common/msg_box.h"
#include "common/platform.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/prj_option.h"
#include "editor/shell/stage_edit_state.h"

namespace {

// Entry 0 keeps the record's defaults; entry i >= 1 inherits as the
// project sets for a new stage palette entry, from source index i.
template <class Entry>
void CopyCommonList(cVector<Entry>& to, const cVector<Entry>& from, int type) {
  // The whole source list is copied, then entry 0 is reset to a default entry. An empty source
  // still yields that one entry, so index 0 always exists.
  to = from;
  if (to.empty()) to.resize(1);
  to[0] = Entry();
  // Inheritance settings are stored per group with three kinds each, so group g and kind k use
  // slot 3g + k. Entries from index 1 get that setting with their own index as source.
  const int g = kDefInheritStage * 3 + type;
  for (int i = 1; i < to.Size(); ++i)
    ApplyDefaultInherit(to[i], type, PrjOptionData.m_nDefInheritPal[g], i, PrjOptionData.m_bbDefInherit[g]);
}

}  // namespace

int BuildNewStage(cEdStage& out, const std::string& template_path, int source, const std::string& palette_file) {
  // The palette file is checked before anything touches out, so a missing file fails with out
  // unchanged.
  if (source == kNewPaletteFile && !SysFileExists(palette_file.c_str())) {
    ErrorBoxf("ステージパレットファイル %s が見つかりません！", palette_file.c_str());
    return 0;
  }
  if (!template_path.empty()) {
    if (!out.LoadNewest(template_path.c_str(), "vesk")) {
      ErrorBoxf("ステージファイル %s が見つかりません！", template_path.c_str());
      return 0;
    }
  } else {
    out.Reset();
  }
  cStagePaletteScope scope(out);
  if (template_path.empty()) out.Normalize();
  switch (source) {
    case kNewPaletteEmpty:
      out.m_vBlockPal.assign(1, cEdBlock());
      out.m_vCharaPal.assign(1, cEdChara());
      out.m_vItemPal.assign(1, cEdItem());
      break;
    case kNewPaletteCommon:
      CopyCommonList(out.m_vBlockPal, CommonPalette.m_vBlockPal, kEntryBlock);
      CopyCommonList(out.m_vCharaPal, CommonPalette.m_vCharaPal, kEntryChara);
      CopyCommonList(out.m_vItemPal, CommonPalette.m_vItemPal, kEntryItem);
      break;
    case kNewPaletteFile:
      // A palette file that exists but fails to load still returns 0. The partly built stage is
      // then discarded by the caller.
      if (!out.LoadPaletteFile(palette_file.c_str(), 0)) {
        ErrorBoxf("ステージパレットファイル %s の読み込みに失敗しました！", palette_file.c_str());
        return 0;
      }
      break;
    default:
      break;
  }
  // Normalize runs after every source, including kNewPaletteKeep and unknown values, which leave
  // the template's palettes as loaded.
  out.Normalize();
  return 1;
}

int CreateNewStage() {
  cEdStage built;
  if (!BuildNewStage(built, EditConfig.m_strNewStageTemplate, EditConfig.m_nNewStagePalette,
                     EditConfig.m_strNewStagePaletteFile))
    return 0;
  // Reached only after a complete build, so a failure above leaves the history, the stage, the
  // open flag and the path as they were.
  StageEditState.ClearHistory();
  EditStage.TakeContent(built);
  StageEditState.m_bStageOpen = 1;
  StageEditState.m_strStagePath.clear();
  SaveEditConfig(EditConfig, PathEditConfig.c_str());
  return 1;
}
