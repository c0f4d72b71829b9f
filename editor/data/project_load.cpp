// Sections: the project load, the stage reopened at start-up, the picture
// slot table. (data\ made from default\ is default_data.cpp.)
#include "editor/data/project_load.h"

#include <string>
#include <vector>

#include "common/file_move.h"
#include "common/log.h"
#include "common/msg_box.h"
#include "common/palette.h"
#include "common/paths.h"
#include "common/platform.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/replaced_files.h"
#include "editor/data/stage_load.h"

cStageEditHooks StageEditHooks;
uint8_t ConvertPalette[256][4];

namespace {

void SetStageState(const char* path, int open) {
  if (StageEditHooks.m_pSetStage) StageEditHooks.m_pSetStage(path, open);
}

// ---- Loading with fallback ------------------------------------------------------------

// The project file at data_path, else at default_path, else the defaults;
// in the two fallback cases the result is written to data_path, after a
// damaged file there has been kept aside (and not when it could not be).
template <class Load, class Save, class Defaults>
void LoadWithFallback(const std::string& data_path, const std::string& default_path, Load load, Save save,
                      Defaults defaults, std::vector<cReplacedFile>& replaced) {
  if (load(data_path.c_str())) return;
  const bool writable = KeepReplacedFile(data_path, replaced);
  if (!load(default_path.c_str())) defaults();
  if (writable && !save(data_path.c_str())) LogBoth("%s could not be written", data_path.c_str());
}

template <class Record>
void LoadRecordWithFallback(Record& record, const std::string& data_path, const std::string& default_path,
                            void (Record::*defaults)(), std::vector<cReplacedFile>& replaced) {
  LoadWithFallback(
      data_path, default_path, [&](const char* p) { return record.Load(p); },
      [&](const char* p) { return record.Save(p); }, [&] { (record.*defaults)(); }, replaced);
}

// The newest default\vesk\Default.vesk_NNN is copied to data\vesk\ with the
// same digits when data\vesk\ holds no template stage of any version.
void CopyTemplateStage() {
  std::string ours, shipped;
  if (FindNewestVersionStr(ours, PathDefaultStage.c_str(), ExtStage.c_str())) return;
  if (!FindNewestVersionStr(shipped, PathDefDefaultStage.c_str(), ExtStage.c_str())) return;
  std::string name = shipped;
  PathStripDirStr(name);
  const std::string target = "data\\vesk\\" + name;
  if (SysFileExists(target.c_str())) return;
  if (!CopyWholeFile(shipped.c_str(), target.c_str())) LogBoth("%s could not be written", target.c_str());
}

}  // namespace

// ---- The project load -------------------------------------------------------------------

int LoadProject(std::vector<cReplacedFile> replaced) {
  for (const char* folder : {"data", "data\\database", "data\\vesk", "data\\wyle"}) SysMakeFolder(folder);

  LoadWithFallback(
      PathGValInfo, PathDefGValInfo, [](const char* p) { return LoadValInfoList(GValInfoList, p); },
      [](const char* p) { return SaveValInfoList(GValInfoList, p); },
      [] { GValInfoList.assign(kCommonVariableCount, cEdValInfo()); }, replaced);
  if (!Database.LoadAll(&replaced)) Database.SetDefaults();
  LoadRecordWithFallback(SystemData, PathSystem, PathDefSystem, &cEdSystem::SetDefaults, replaced);
  LoadRecordWithFallback(CommonPalette, PathCommonPalette, PathDefCommonPalette,
                         &cEdCommonPalette::SetDefaults, replaced);
  LoadRecordWithFallback(PrjOptionData, PathPrjOption, PathDefPrjOption, &cEdPrjOption::SetDefaults,
                         replaced);
  LoadRecordWithFallback(WorldMapData, PathWorldMap, PathDefWorldMap, &cEdWorldMap::SetDefaults,
                         replaced);
  CopyTemplateStage();
  // The files that could not be kept are written over only with the
  // author's consent. Two of them are saved only by automatic writes (the
  // variable names at the exit, the project options when the stage window
  // closes): their edits are offered at the exit.
  HoldUnkeptFiles(replaced);
  WatchHeldFile(
      PathGValInfo, [loaded = GValInfoList] { return !(GValInfoList == loaded); },
      [](const char* p) { return SaveValInfoList(GValInfoList, p); });
  WatchHeldFile(
      PathPrjOption, [loaded = PrjOptionData] { return !(PrjOptionData == loaded); },
      [](const char* p) { return PrjOptionData.Save(p); });
  // Told before the pictures load, so the user hears of it even when a
  // missing picture ends the load.
  ReportReplacedFiles(replaced);

  const char* palette_path = "bmp\\plt\\Palette.bmp";
  if (!LoadProjectPalette(palette_path)) {
    ErrorBoxf("パレットの生成に失敗！\n%s が見つかりません！", palette_path);
    return 0;
  }
  SetTransparentColor(ProjectPalette.m_Entries[0]);
  SetBackgroundColor(ProjectPalette.m_Entries[15]);
  const char* convert_path = "bmp\\plt\\Palette2.bmp";
  if (!ReadBmpPalette(ConvertPalette, convert_path)) {
    ErrorBoxf("パレットの生成に失敗！\n%s が見つかりません！", convert_path);
    SysRequestMainClose(true);
    return 0;
  }
  const uint8_t transparent[3] = {SystemData.m_cTransB, SystemData.m_cTransG, SystemData.m_cTransR};
  SetTransparentColor24(transparent);

  if (!LoadProjectPictures()) return 0;
  SetStageState("", 0);
  return 1;
}

// ---- The stage reopened at start-up ----------------------------------------------------

int ReopenLastStage(const char* path) {
  int loaded = 0;
  if (path && path[0]) {
    cEdStage::RecoverFile(path);
    loaded = EditStage.Load(path);
  }
  if (loaded) {
    SetStageState(path, 1);
  } else {
    if (path && path[0]) {
      // Told as when the stage is opened by hand; the Editor goes on with
      // a new stage.
      ReportStageLoadFailure(path);
      EditStage.Reset();
      EditStage.SetSize(32, 32, 0, 0);
    }
    SetStageState("", 0);
  }
  if (StageEditHooks.m_pAllocHistory)
    StageEditHooks.m_pAllocHistory(EditStage.m_nUndoDepth, EditStage.m_nPitch, EditStage.m_nHeight);
  return loaded;
}

// ---- Picture slots ------------------------------------------------------------------------

const cPictureSlotInfo PictureSlotTable[kPictureSlotCount] = {
    {"bmp\\Back.bmp", 0, 0},
    {"bmp\\Block.bmp", 1, 0},
    {"bmp\\Character1.bmp", 1, 0},
    {"bmp\\Character1.bmp", 1, 32},
    {"bmp\\Character2.bmp", 1, 0},
    {"bmp\\Character2.bmp", 1, 32},
    {"bmp\\Character3.bmp", 1, 0},
    {"bmp\\Character3.bmp", 1, 32},
    {"bmp\\Character4.bmp", 1, 0},
    {"bmp\\Character4.bmp", 1, 32},
    {"bmp\\Character5.bmp", 1, 0},
    {"bmp\\Character5.bmp", 1, 32},
    {"bmp\\Character6.bmp", 1, 0},
    {"bmp\\Character6.bmp", 1, 32},
    {"bmp\\Character7.bmp", 1, 0},
    {"bmp\\Character7.bmp", 1, 32},
    {"bmp\\Character8.bmp", 1, 0},
    {"bmp\\Character8.bmp", 1, 32},
    {"bmp\\Item.bmp", 1, 0},
    {"bmp\\Item_Mini.bmp", 1, 0},
    {"bmp\\Shot.bmp", 1, 0},
    {"bmp\\Mark.bmp", 1, 0},
    {"bmp\\WorldBack.bmp", 0, 0},
    {"bmp\\WorldMapChip.bmp", 1, 0},
    {"bmp\\WorldEvent.bmp", 1, 0},
    {"bmp\\Symbol.bmp", 1, 0},
    {"bmp\\Accessory.bmp", 1, 0},
    {"E", 1, 0},
    {"E", 1, 0},
    {"E", 1, 0},
    {"E", 1, 0},
    {"E", 1, 0},
};

const char* PictureSlotName(int slot) {
  if (slot == kPictureSlotStageBack)
    return EditStage.m_vBackgrounds.empty() ? "" : EditStage.m_vBackgrounds[0].m_strFile.c_str();
  if (slot == kPictureSlotWorldBack) return WorldMapData.m_strBackImage.c_str();
  if (slot < 0 || slot >= kPictureSlotCount) return "";
  return PictureSlotTable[slot].m_pName;
}
