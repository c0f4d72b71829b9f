#include "editor/data/default_data.h"

#include <string>

#include "common/file_move.h"
#include "common/msg_box.h"
#include "common/paths.h"
#include "common/platform.h"
#include "common/text_limiter.h"
#include "editor/data/common_palette.h"
#include "editor/data/data_paths.h"
#include "editor/data/database.h"
#include "editor/data/default_data_internal.h"
#include "editor/data/gval_info.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"
#include "editor/data/system_data.h"
#include "editor/data/world_map.h"

namespace {

// ---- Copying and removing folder trees --------------------------------------------

bool CopyFolderTree(const std::string& from, const std::string& to) {
  // The target folder is made before anything goes into it; failing to make it fails the whole
  // copy.
  if (!SysMakeFolder(to.c_str())) return false;
  // Subfolders are copied recursively and files copied whole. The first failure returns false at
  // once and leaves what was already copied.
  for (const std::string& name : SysListFolder(from.c_str(), "*")) {
    const std::string source = from + "\\" + name, target = to + "\\" + name;
    if (SysFolderExists(source.c_str())) {
      if (!CopyFolderTree(source, target)) return false;
    } else if (!CopyWholeFile(source.c_str(), target.c_str())) {
      return false;
    }
  }
  return true;
}

// Depth first: a folder's files and subfolders go before the folder itself, which
// RemoveEmptyFolder removes only when empty. Failures are not reported.
void RemoveFolderTree(const std::string& folder) {
  for (const std::string& name : SysListFolder(folder.c_str(), "*")) {
    const std::string path = folder + "\\" + name;
    if (SysFolderExists(path.c_str()))
      RemoveFolderTree(path);
    else
      SysRemoveFile(path.c_str());
  }
  RemoveEmptyFolder(folder.c_str());
}

// Creates the folder and every missing folder above it. The second byte
// of a double-byte character may be the byte of "\" and separates nothing.
void MakeFolderPath(const std::string& path) {
  // Every separator past position 0 makes the prefix before it. For "a\b\c", "a" and "a\b" are
  // made here and "a\b\c" after the loop.
  for (size_t at = 0; at < path.size(); at += SjisCharBytes(path, at))
    if (at > 0 && (path[at] == '\\' || path[at] == '/')) SysMakeFolder(path.substr(0, at).c_str());
  SysMakeFolder(path.c_str());
}

// The demo stage: 40 x 15 cells, a floor on the bottom two rows, a few
// platforms, the hero standing on the floor near the left edge.
void BuildDemoStage(cEdStage& stage, const cEdPrjOption& options) {
  stage.SetSize(40, 15, 0, 0);
  stage.m_strName = "デモステージ";
  // Copies of the project's default block and character keep every other field at its default;
  // only the listed fields change.
  cEdBlock ground = options.m_DefBlock;
  ground.m_GraphicNo = 1;
  ground.m_BlockType = 1;
  // Rows 13 and 14 are the bottom two of the 15 rows.
  for (int x = 0; x < stage.m_nWidth; ++x)
    for (int y = 13; y < 15; ++y) stage.m_vBlockCells[stage.CellIndex(x, y)] = ground;
  // A four-cell platform in row 10 at x 10..13, and below a five-cell one in row 8 at x 20..24.
  for (int x = 10; x < 14; ++x) stage.m_vBlockCells[stage.CellIndex(x, 10)] = ground;
  for (int x = 20; x < 25; ++x) stage.m_vBlockCells[stage.CellIndex(x, 8)] = ground;
  cEdChara hero = options.m_DefChara;
  hero.m_GraphicNo = 1;
  hero.m_Control = 0;
  hero.m_Name = "主人公";
  // Cell (2, 12) is the row directly above the floor.
  stage.PutChara(stage.CellIndex(2, 12), hero);
}

}  // namespace

int WriteDefaultProject(const char* folder) {
  // A null or empty folder means the current folder.
  std::string root = folder && folder[0] ? folder : ".";
  root += "\\";
  for (const char* sub : {"data", "data\\database", "data\\vesk", "data\\wyle", "default",
                          "default\\database", "default\\vesk"})
    MakeFolderPath(root + sub);

  cEdPrjOption options;
  // While the objects below are built and saved, ProjectDefaults points at the fresh option set.
  // The previous pointer is put back before returning; no path returns earlier.
  const cEdPrjOption* saved_defaults = ProjectDefaults;
  ProjectDefaults = &options;
  cEdDatabase database;
  cEdSystem system;
  cEdCommonPalette common;
  cEdWorldMap world;
  cVector<cEdValInfo> names(kCommonVariableCount);
  cEdStage template_stage, demo;
  BuildDemoStage(demo, options);

  int ok = 1;
  // Writes both copies; ok &= keeps any failure, and later files are still written after one
  // fails.
  auto both = [&](const std::string& data_path, const std::string& default_path, auto&& save) {
    ok &= save((root + data_path).c_str());
    ok &= save((root + default_path).c_str());
  };
  both(PathGValInfo, PathDefGValInfo, [&](const char* p) { return SaveValInfoList(names, p); });
  both(PathAnimeSet, PathDefAnimeSet,
       [&](const char* p) { return SaveDatabaseFile(database.m_vAnimeSet, p); });
  both(PathAnime, PathDefAnime, [&](const char* p) { return SaveDatabaseFile(database.m_vAnime, p); });
  both(PathBmpCharaExc, PathDefBmpCharaExc,
       [&](const char* p) { return SaveDatabaseFile(database.m_vBmpCharaExc, p); });
  both(PathSwordType, PathDefSwordType,
       [&](const char* p) { return SaveDatabaseFile(database.m_vSwordType, p); });
  both(PathEffect, PathDefEffect, [&](const char* p) { return SaveDatabaseFile(database.m_vEffect, p); });
  both(PathCharaEffect, PathDefCharaEffect,
       [&](const char* p) { return SaveDatabaseFile(database.m_vCharaEffect, p); });
  both(PathScrEffect, PathDefScrEffect,
       [&](const char* p) { return SaveDatabaseFile(database.m_vScrEffect, p); });
  both(PathPicture, PathDefPicture, [&](const char* p) { return SaveDatabaseFile(database.m_vPicture, p); });
  both(PathSound, PathDefSound, [&](const char* p) { return SaveDatabaseFile(database.m_vSound, p); });
  both(PathBgm, PathDefBgm, [&](const char* p) { return SaveDatabaseFile(database.m_vBgm, p); });
  both(PathSystem, PathDefSystem, [&](const char* p) { return system.Save(p); });
  both(PathCommonPalette, PathDefCommonPalette, [&](const char* p) { return common.Save(p); });
  both(PathPrjOption, PathDefPrjOption, [&](const char* p) { return options.Save(p); });
  both(PathWorldMap, PathDefWorldMap, [&](const char* p) { return world.Save(p); });
  // DATA_VERSION_TEXT is joined to "_" as an adjacent literal, so the name ends in "_" and the
  // version text.
  const std::string stage_name = "Default." + ExtStage + "_" DATA_VERSION_TEXT;
  both("data\\vesk\\" + stage_name, "default\\vesk\\" + stage_name,
       [&](const char* p) { return template_stage.Save(p); });
  ok &= demo.Save((root + "data\\vesk\\Demo." + ExtStage + "_" DATA_VERSION_TEXT).c_str());
  ProjectDefaults = saved_defaults;
  return ok;
}

int CreateDefaultData(void* owner) {
  if (SysFolderExists("data")) return 1;
  if (!SysFolderExists("default")) return 0;
  if (MsgBoxOwner(owner, "データが存在しません！デフォルトデータを作成しますか？\n",
                  "デフォルトデータ作成の確認", SYS_MB_YESNO) != SYS_IDYES)
    return 0;
  std::string from = "default", to = "data";
  // The copy works on the full forms of both paths.
  SysFullPath("default", from);
  SysFullPath("data", to);
  if (CopyFolderTree(from, to)) return 1;
  RemoveFolderTree(to);
  return 0;
}
