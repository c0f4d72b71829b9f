/*
 * Builds Stage04, the demo stage for the Editor's data sheets, and lets later demos extend it.
 * WriteSheetDemoStage first appends a marked brick to the project's common palette and saves that
 * file, then builds a 30 x 15 stage whose entries inherit from the common palette through
 * PaletteLists, places blocks and characters and saves the stage. ExtendSheetDemoStage reloads the
 * same file with the same common palette pointers set, runs the caller's callback on it and saves
 * it back. The small helpers copy the project's default block or character and set only a few
 * fields.
 */
#include "demo/demo_sheets.h"

#include <cstdio>

#include "common/dat_file.h"
#include "demo/demo_stages.h"
#include "editor/data/common_palette.h"
#include "editor/data/data_paths.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

namespace {

// Starts from a copy of the project's default block, so every field not set here keeps its
// default; the block type is always set to 1.
cEdBlock Block(const cEdPrjOption& o, const char* name, int graphic) {
  cEdBlock b = o.m_DefBlock;
  b.m_Name = name;
  b.m_GraphicNo = static_cast<int16_t>(graphic);
  b.m_BlockType = 1;
  return b;
}

cEdChara Chara(const cEdPrjOption& o, const char* name, int graphic, int control) {
  cEdChara c = o.m_DefChara;
  c.m_Name = name;
  c.m_GraphicNo = static_cast<int16_t>(graphic);
  c.m_Control = static_cast<uint8_t>(control);
  return c;
}

// Takes the character by value and returns the changed copy, so it can wrap a Chara call directly.
cEdChara Grouped(cEdChara c, int group) {
  c.m_HasGroup = 1;
  c.m_GroupNo = static_cast<int16_t>(group);
  return c;
}

}  // namespace

int WriteSheetDemoStage(const std::string& root) {
  const std::string folder = root.empty() ? std::string(".") : root;
  cDemoDefaults defaults;
  const cEdPrjOption& options = defaults.options;
  // Common entries the stage's entries inherit from.
  cEdCommonPalette common;
  const std::string common_path = folder + "\\" + PathCommonPalette;
  // A missing or unreadable common palette is replaced by the defaults, and the brick is appended
  // to whichever of the two is in memory.
  if (!common.Load(common_path.c_str())) common.SetDefaults();
  cEdBlock brick = Block(options, "コモンのレンガ", 3);
  brick.m_MarkShow = 1;
  brick.m_MarkNo = 5;
  common.m_vBlockPal.push_back(brick);
  // The index of the entry just pushed, which equals the palette's size before the push.
  const int brick_no = common.m_vBlockPal.Size() - 1;
  // The characters inherit from the common palette's own entry 1 (the
  // tests count the common characters of a new project).
  const int guard_no = 1;
  // Returns 0 before any part of the stage is built or written; unlike a failed stage save,
  // nothing is printed here.
  if (!common.Save(common_path.c_str())) {
    return 0;
  }

  cEdStage stage;
  stage.SetSize(30, 15, 0, 0);
  stage.m_strName = "エディターのステージ";
  // The common palette is declared before this scope, so the pointers set below stay valid for as
  // long as the scope lasts, including both Inherit() calls.
  cStagePaletteScope scope(stage);
  PaletteLists.m_pCommonBlocks = &common.m_vBlockPal;
  PaletteLists.m_pCommonCharas = &common.m_vCharaPal;
  PaletteLists.m_pCommonItems = &common.m_vItemPal;
  cEdBlock spring = Block(options, "ばね", 4), belt = Block(options, "ベルト", 5),
           fast = Block(options, "はやい床", 6);
  spring.m_Action = 1, spring.m_ActionX = 10;
  belt.m_Action = 5, belt.m_ActionX = 40;
  fast.m_Action = 3, fast.m_ActionX = 150;
  cEdBlock marked = Block(options, "目印", 7);
  marked.m_MarkShow = 2, marked.m_MarkNo = 9;
  cEdBlock inherited = Block(options, "レンガ（継承）", 1);
  inherited.m_InheritKind = kPaletteCommon;
  inherited.m_InheritNo = static_cast<int16_t>(brick_no);
  inherited.m_bbInherit[2] = inherited.m_bbInherit[5] = 1;  // graphic and mark
  inherited.Inherit();
  // Entry 0 is an empty default block; the cells below refer to entries 1 to 6 by index.
  stage.m_vBlockPal = {cEdBlock(), Block(options, "地面", 1), spring, belt, fast, marked, inherited};

  cEdChara hero = Chara(options, "主人公", 1, 0);
  hero.m_SightShape = 1, hero.m_SightRange = 6;
  cEdChara pack = Grouped(Chara(options, "群れ", 3, 1), 12);
  pack.m_CloneCount = 2;
  cEdChara flyer = Chara(options, "飛ぶ敵", 4, 1);
  flyer.m_Flight = 1, flyer.m_MarkShow = 1, flyer.m_MarkNo = 3;
  cEdChara heir = Chara(options, "見張り（継承）", 1, 1);
  heir.m_InheritKind = kPaletteCommon;
  heir.m_InheritNo = static_cast<int16_t>(guard_no);
  for (int f = 23; f <= 35; ++f) heir.m_bbInherit[f] = 1;  // the whole status page
  heir.Inherit();
  stage.m_vCharaPal = {cEdChara(),
                       hero,
                       Grouped(Chara(options, "見張りA", 2, 1), 5),
                       Grouped(Chara(options, "見張りB", 2, 1), 5),
                       pack,
                       heir,
                       flyer};

  // Ground with the special blocks, a marked block and the inherited brick.
  for (int x = 0; x < stage.m_nWidth; ++x) {
    // Rows 13 and 14 are ground across the whole width, before any special blocks are placed.
    stage.m_vBlockCells[stage.CellIndex(x, 13)] = stage.m_vBlockPal[1];
    stage.m_vBlockCells[stage.CellIndex(x, 14)] = stage.m_vBlockPal[1];
  }
  // Each triple is x, y and palette index; for example {6, 13, 2} overwrites the ground at (6, 13)
  // with the spring, while {18, 10, 5} puts the marked block above the ground.
  const int blocks[][3] = {{6, 13, 2},  {10, 13, 3}, {11, 13, 3}, {14, 13, 4},
                           {18, 10, 5}, {19, 10, 6}, {20, 10, 6}};
  for (const auto& b : blocks) stage.m_vBlockCells[stage.CellIndex(b[0], b[1])] = stage.m_vBlockPal[b[2]];
  // The same layout for characters; for example {19, 9, 5} places the inheriting guard at (19, 9).
  const int charas[][3] = {{2, 12, 1}, {8, 12, 2}, {12, 12, 3}, {16, 12, 4}, {19, 9, 5}, {24, 8, 6}};
  for (const auto& c : charas) stage.m_vCharaCells[stage.CellIndex(c[0], c[1])] = stage.m_vCharaPal[c[2]];

  const std::string path = DemoStagePath(folder, "Stage04");
  const int ok = stage.Save(path.c_str());
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return ok;
}

int ExtendSheetDemoStage(const std::string& root,
                         const std::function<void(cEdStage& stage, const cEdPrjOption& options)>& add) {
  const std::string folder = root.empty() ? std::string(".") : root;
  cDemoDefaults defaults;
  const cEdPrjOption& options = defaults.options;
  cEdCommonPalette common;
  // Uses the same fallback as the writer, but the common palette is only read here and never
  // saved.
  if (!common.Load((folder + "\\" + PathCommonPalette).c_str())) common.SetDefaults();
  const std::string path = DemoStagePath(folder, "Stage04");
  cEdStage stage;
  cStagePaletteScope scope(stage);
  PaletteLists.m_pCommonBlocks = &common.m_vBlockPal;
  PaletteLists.m_pCommonCharas = &common.m_vCharaPal;
  PaletteLists.m_pCommonItems = &common.m_vItemPal;
  DatSetVersion(kDataVersion, 0);
  int ok = stage.Load(path.c_str());
  if (ok) {
    // add is called only after a successful Load, and whatever it changes is saved to the same
    // Stage04 path.
    add(stage, options);
    ok = stage.Save(path.c_str());
  }
  if (!ok) std::fprintf(stderr, "cannot extend %s\n", path.c_str());
  return ok;
}
