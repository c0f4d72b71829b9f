// The settings pages' control tables and enabling rules, the conversion's
// output path and the settings save that reports a file it cannot write.
#include "editor/tools/settings_rules.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "common/msg_box.h"
#include "common/platform.h"
#include "editor/data/prj_option.h"
#include "editor/data/replaced_files.h"
#include "editor/data/system_data.h"
#include "editor/data/world_map.h"
#include "editor/tools/world_map_view.h"
#include "tests/support/blocked_saves.h"
#include "tests/support/test_support.h"

namespace {

// Tests the settings pages' control-ID tables, the enabling rules they feed, the conversion's
// output-path and planning helpers with their message texts, and how settings saves behave when a
// file cannot be written. The rule cases run the pure functions through a map-backed getter, so no
// window is involved. The ConvertPlan and SettingsSave fixtures work in a temporary folder, lay
// out files first, then call the code under test. SettingsSave swaps in a recording box hook, and
// the held list of unkept files is emptied at teardown, so one test's damaged-file state never
// reaches another.
TEST(SettingsTables, InheritPageIdsAreUniqueAndMatchTheFlagCounts) {
  std::set<int> ids;
  for (int i = 0; i < kInheritCheckCount; ++i) {
    EXPECT_GT(InheritCheckIds[i], 0) << i;
    EXPECT_TRUE(ids.insert(InheritCheckIds[i]).second) << "twice: " << InheritCheckIds[i];
  }
  // The combo IDs go into the same set as the check IDs, so a combo that repeats a check ID fails
  // as well as a repeated combo.
  for (int id : InheritComboIds) EXPECT_TRUE(ids.insert(id).second) << "twice: " << id;
  // The check table carries a -1 terminator right after its last counted entry.
  EXPECT_EQ(InheritCheckIds[kInheritCheckCount], -1);
  // Three check IDs per flag across the three groups: group counts of 2, 3 and 4 would need 27
  // entries.
  EXPECT_EQ(kInheritCheckCount, 3 * (InheritGroupCount(0) + InheritGroupCount(1) + InheritGroupCount(2)));
}

TEST(SettingsTables, TermAndIniRows) {
  std::set<int> ids;
  for (const cTermEdit& t : TermEdits) EXPECT_TRUE(ids.insert(t.m_nId).second) << t.m_nId;
  EXPECT_EQ(TermEdits[16].m_nLimit, 24);
  // The default data give five number keys and one text key.
  cEdSystem sys;
  sys.SetDefaults();
  ASSERT_EQ(sys.m_vIniItem.Size(), 6);
  // The first five default rows must read kind 0 and the sixth kind 1.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(IniDefaultKind(sys.m_vIniItem[i].m_nType), i == 5 ? 1 : 0) << i;
  // The text row has no spin control, shown by a spin ID of 0.
  EXPECT_EQ(IniRows[5].m_nSpinId, 0);
  // A type outside the known ones reads -1.
  EXPECT_EQ(IniDefaultKind(7), -1);
}

// Control values for the getter; unknown IDs read 0.
using cValues = std::map<int, int>;
// If two states share an ID, the later one overwrites the earlier in the map.
std::map<int, cEnableState> Evaluate(const std::vector<cEnableRule>& rules, const cValues& values) {
  std::map<int, cEnableState> out;
  for (const cEnableState& s : EvaluateRules(rules, [&](int id) {
         auto it = values.find(id);
         return it == values.end() ? 0 : it->second;
       }))
    out[s.m_nId] = s;
  return out;
}

// The enabled and disabled lists must each be present in the output; untick names exactly the IDs
// expected to be unticked, and every other evaluated ID must not be.
struct cRuleCase {
  const char* what;
  const std::vector<cEnableRule>& (*rules)();
  cValues values;
  std::vector<int> enabled, disabled, untick;
};

TEST(SettingsRules, Pages) {
  const cRuleCase cases[] = {
      {"1372 by 自動で取得 ticked", PrjGeneralRules, {{1373, 1}}, {}, {1372}, {}},
      {"1372 by 自動で取得 unticked", PrjGeneralRules, {{1373, 0}}, {1372}, {}, {}},
      {"score per 1UP", SysGeneralRules, {{1357, 1}}, {1327, 1328}, {}, {}},
      {"no 1UP on clear", SysGeneralRules, {}, {}, {1327, 1328}, {}},
      {"story ∞ and shared lives off with ticked options", SysGameRules,
       {{1327, 1}, {1320, 0}, {1356, 1}, {1358, 0}, {1325, 1}},
       {1330, 1331, 1337, 1326, 1323, 1324, 1350, 1351},
       {1321, 1322, 1356, 1358, 1332, 1333, 1334, 1352, 1353, 1339, 1355},
       {1356}},
      {"shared lives on: the options enabled as they are", SysGameRules,
       {{1320, 1}, {1328, 1}, {1344, 1}, {1335, 1}, {1342, 1}},
       {1321, 1356, 1358, 1332, 1353, 1339, 1355},
       {1330, 1331, 1337, 1338, 1326, 1351},
       {}},
      {"8-bit colour", SysSoundRules, {{1409, 0}}, {}, {1410, 1411, 1412, 1413, 1414, 1415}, {}},
      {"24-bit colour", SysSoundRules, {{1409, 1}}, {1410, 1411, 1412, 1413, 1414, 1415}, {}, {}},
      {"status items", SysStatusRules,
       {{1358, 1}, {1359, 1}, {1361, 1}, {1364, 0}, {1370, 1}, {1374, 1}, {1390, 0}},
       {1359, 1360, 1373, 1362, 1003, 1363, 1323, 1371, 1006, 1372, 1326, 1007},
       {1002, 1365, 1004, 1368, 1005, 1023, 1008},
       {}},
      {"conversion: transparent and output folder", BmpConvertRules, {{1334, 1}, {1331, 0}},
       {1329, 1330, 1332}, {1339, 1340, 1341, 1342}, {}},
      {"conversion: lines and overwrite", BmpConvertRules, {{1338, 1}, {1331, 1}},
       {1339, 1340, 1341, 1342}, {1329, 1330, 1332}, {}},
  };
  for (const cRuleCase& c : cases) {
    const auto got = Evaluate(c.rules(), c.values);
    for (int id : c.enabled) {
      // ASSERT stops the whole test at the first missing ID, so the cases after it go unchecked.
      ASSERT_TRUE(got.count(id)) << c.what << ": " << id;
      EXPECT_TRUE(got.at(id).m_bEnabled) << c.what << ": " << id;
    }
    for (int id : c.disabled) {
      ASSERT_TRUE(got.count(id)) << c.what << ": " << id;
      EXPECT_FALSE(got.at(id).m_bEnabled) << c.what << ": " << id;
    }
    // This runs over every evaluated state, not only the listed ones, so a stray untick on any
    // target fails.
    for (const auto& [id, s] : got) {
      const bool want = std::find(c.untick.begin(), c.untick.end(), id) != c.untick.end();
      EXPECT_EQ(s.m_bUntick != 0, want) << c.what << ": " << id;
    }
  }
}

TEST(SettingsRules, HpAndSpNumberChecksAreNeverDisabled) {
  // No rule may target these two controls, so they stay enabled whatever the other values are.
  for (const cEnableRule& r : SysStatusRules()) {
    EXPECT_NE(r.m_nTarget, 1369);
    EXPECT_NE(r.m_nTarget, 1391);
  }
}

TEST(ConvertOutputPath, Cases) {
  const struct {
    const char *folder, *input;
    int overwrite;
    const char* want;  // null: refused
  } cases[] = {
      {"bmp\\convert", "bmp\\pic\\a.bmp", 0, "bmp\\convert\\a.bmp"},
      {"bmp\\convert\\", "C:\\x\\b.bmp", 0, "bmp\\convert\\b.bmp"},
      {"bmp\\convert", "name.bmp", 0, "bmp\\convert\\name.bmp"},  // no folder in the input
      {"bmp\\convert", ".\\top.bmp", 0, "bmp\\convert\\top.bmp"},
      {"", "bmp\\a.bmp", 0, "a.bmp"},
      {"bmp\\convert", "bmp\\a.bmp", 1, "bmp\\a.bmp"},
      {"bmp\\convert", "bmp/sub/c.bmp", 0, "bmp\\convert\\c.bmp"},
      // Japanese names with a trail byte equal to "\\" (ソ 83 5C, 表 95 5C).
      {"bmp\\convert", "bmp\\ソ.bmp", 0, "bmp\\convert\\ソ.bmp"},
      {"bmp\\表", "pics\\a.bmp", 0, "bmp\\表\\a.bmp"},
      {"bmp\\表\\", "a.bmp", 0, "bmp\\表\\a.bmp"},
  };
  for (const auto& c : cases) {
    // The sentinel shows that a refused call leaves the output string as it was.
    std::string out = "unchanged";
    EXPECT_EQ(ConvertOutputPath(out, c.folder, c.input, c.overwrite), c.want ? 1 : 0) << c.input;
    EXPECT_EQ(out, c.want ? c.want : "unchanged") << c.input;
  }
  // Too long for the system: refused, never cut.
  std::string out = "unchanged";
  // 250 folder characters plus "\long_name.bmp" (14) make 264, past the 259 that PathFits allows,
  // so the call is refused.
  const std::string folder(250, 'f');
  EXPECT_EQ(ConvertOutputPath(out, folder, "x\\long_name.bmp", 0), 0);
  EXPECT_EQ(out, "unchanged");
  // 240 plus 14 is 254, which fits.
  EXPECT_EQ(ConvertOutputPath(out, folder.substr(0, 240), "x\\long_name.bmp", 0), 1);
  // With overwrite the output is the input itself, here 260 characters, one past the limit.
  EXPECT_EQ(ConvertOutputPath(out, "", std::string(260, 'n'), 1), 0);
  EXPECT_TRUE(PathFits(std::string(259, 'p')));
  EXPECT_FALSE(PathFits(std::string(260, 'p')));
}

// Which outputs of a run need the question before they are written.
class ConvertPlan : public cTempDirTest {};

TEST_F(ConvertPlan, AsksBeforeReplacingAFile) {
  MakeFolders("bmp\\convert\\");
  WriteFileBytes("bmp\\convert\\Old.bmp", {1});
  WriteFileBytes("bmp\\convert\\Sunset.bmp", {2});
  // Short names keep the expected step lists readable.
  const cConvertStep W = cConvertStep::kWrite, A = cConvertStep::kAsk, L = cConvertStep::kTooLong;
  const std::string deep(240, 'f');  // fits relative, not from the current directory
  const struct {
    const char* what;
    std::string folder;
    std::vector<std::string> inputs;
    int overwrite;
    std::vector<cConvertStep> steps;
    std::vector<bool> exists;  // per job, for the question's wording
  } cases[] = {
      {"a free output", "bmp\\convert", {"bmp\\Fresh.bmp"}, 0, {W}, {false}},
      {"an earlier file of that name", "bmp\\convert", {"bmp\\pics\\Old.bmp"}, 0, {A}, {true}},
      {"the input itself", "bmp\\convert", {"bmp\\convert\\Sunset.bmp"}, 0, {A}, {true}},
      {"the input itself, spelled otherwise",
       "bmp/convert/",
       {".\\bmp\\convert\\Sunset.bmp"},
       0,
       {A},
       {true}},
      {"two inputs of one name",
       "bmp\\convert",
       {"bmp\\a\\Twin.bmp", "bmp\\Fresh.bmp", "bmp\\b\\TWIN.BMP"},
       0,
       {W, W, A},
       {false, false, false}},
      {"two inputs of one name in full-width letters",
       "bmp\\convert",
       {"bmp\\fa\\ａ.bmp", "bmp\\fb\\Ａ.bmp"},
       0,
       {W, A},
       {false, false}},
      {"one input in two spellings",
       "bmp\\convert",
       {"bmp\\Twin.bmp", "bmp/Twin.bmp"},
       0,
       {W, A},
       {false, false}},
      {"a full path too long", deep, {"x.bmp", "y\\x.bmp"}, 0, {L, L}, {false, false}},
      {"overwrite ticked: nothing asked",
       "bmp\\convert",
       {"bmp\\convert\\Sunset.bmp", "bmp\\pics\\Old.bmp", "bmp\\a\\Twin.bmp", "bmp\\b\\Twin.bmp"},
       1,
       {W, W, W, W},
       {false, false, false, false}},
  };
  for (const auto& c : cases) {
    // The plan keeps one job per input, in input order.
    const std::vector<cConvertJob> jobs = PlanConversion(c.inputs, c.folder, c.overwrite);
    ASSERT_EQ(jobs.size(), c.inputs.size()) << c.what;
    for (size_t i = 0; i < jobs.size(); ++i) {
      EXPECT_EQ(jobs[i].m_strInput, c.inputs[i]) << c.what << " " << i;
      EXPECT_EQ(static_cast<int>(jobs[i].m_Step), static_cast<int>(c.steps[i])) << c.what << " " << i;
      // m_bExists comes only from a file already on disk: a name repeated within the list asks but
      // still reads false.
      EXPECT_EQ(jobs[i].m_bExists, c.exists[i]) << c.what << " " << i;
      std::string want;
      // A too-long job carries an empty output, so want stays empty for it.
      if (c.steps[i] != L) {
        ASSERT_EQ(ConvertOutputPath(want, c.folder, c.inputs[i], c.overwrite), 1);
      }
      EXPECT_EQ(jobs[i].m_strOutput, want) << c.what << " " << i;
    }
  }
}

TEST_F(ConvertPlan, QuestionAndClosingTexts) {
  MakeFolders("bmp\\convert\\");
  WriteFileBytes("bmp\\convert\\Old.bmp", {1});
  // Nothing to ask gives an empty text, and so does overwrite mode even when the output exists.
  EXPECT_EQ(ConvertQuestionText(PlanConversion({"bmp\\a.bmp"}, "bmp\\convert", 0)), "");
  EXPECT_EQ(ConvertQuestionText(PlanConversion({"Old.bmp"}, "bmp\\convert", 1)), "");
  // One existing output names the file and says the file on disk is kept.
  EXPECT_EQ(ConvertQuestionText(PlanConversion({"bmp\\a.bmp", "pics\\Old.bmp"}, "bmp\\convert", 0)),
            "出力先の bmp\\convert\\Old.bmp は\n既にあります。\n上書きしますか？\n\n"
            "「いいえ」: このファイルは変換せず、\n今あるファイルを残します。");
  // One clash inside the list names the later input, which is the one left unconverted.
  EXPECT_EQ(ConvertQuestionText(PlanConversion({"a\\b.bmp", "c\\b.bmp"}, "bmp\\convert", 0)),
            "出力先の bmp\\convert\\b.bmp には、\nリストの前のファイルも出力されます。\n上書きしますか？\n\n"
            "「いいえ」: c\\b.bmp は変換せず、\n前のファイルの出力を残します。");
  // Two or more questions switch to the counted wording.
  EXPECT_EQ(ConvertQuestionText(PlanConversion({"a\\b.bmp", "c\\b.bmp", "Old.bmp"}, "bmp\\convert", 0)),
            "出力先のファイルのうち 2 "
            "個は、既にあるか、\nリストの前のファイルと同じ名前です。\n上書きしますか？\n\n"
            "「いいえ」: それらのファイルは変換せず、\n今あるファイルを残します。");
  EXPECT_STREQ(kConvertAskCaption, "上書きの確認");

  // The first count adds the kept-files line and the second the failed line, in that order, each
  // only when it is non-zero.
  EXPECT_EQ(ConvertDoneText(0, 0), "変換完了！");
  EXPECT_EQ(ConvertDoneText(2, 0), "変換完了！\n上書きせずに残したファイル：2 個");
  EXPECT_EQ(ConvertDoneText(0, 3), "変換完了！\n変換できなかったファイル：3 個");
  EXPECT_EQ(ConvertDoneText(1, 1),
            "変換完了！\n上書きせずに残したファイル：1 個\n変換できなかったファイル：1 個");
}

// Boxes are recorded through the display hook, which both builds honour.
std::vector<std::string> g_Boxes;
int g_Answer = SYS_IDOK;
// Every box, question or not, is answered with g_Answer.
int RecordBox(void*, const char* text, const char*, unsigned) {
  g_Boxes.push_back(text);
  return g_Answer;
}
class SettingsSave : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    g_Boxes.clear();
    g_Answer = SYS_IDOK;
    MsgBoxDisplayHook = RecordBox;
  }
  void TearDown() override {
    // Emptying the held list keeps a damaged-file entry from reaching the next test.
    HoldUnkeptFiles({});
    MsgBoxDisplayHook = nullptr;
    cTempDirTest::TearDown();
  }
};

TEST_F(SettingsSave, AFolderInTheWayKeepsTheOldFileAndNamesIt) {
  MakeFolders("data\\");
  cEdSystem sys;
  sys.SetDefaults();
  sys.m_strTitle = "old";
  // A first save that succeeds gives old bytes to compare against after the blocked one.
  ASSERT_EQ(SaveSettingsFile(sys, "data\\System.dat"), 1);
  const auto old_bytes = ReadFileBytes("data\\System.dat");
  // The temporary file cannot be made: folders hold its names.
  BlockSaves("data\\System.dat");
  sys.m_strTitle = "new";
  // The blocked save returns 0 and shows exactly one box, whose text contains the path.
  EXPECT_EQ(SaveSettingsFile(sys, "data\\System.dat"), 0);
  ASSERT_EQ(g_Boxes.size(), 1u);
  EXPECT_NE(g_Boxes[0].find("data\\System.dat"), std::string::npos);
  EXPECT_EQ(ReadFileBytes("data\\System.dat"), old_bytes);

  cEdPrjOption prj;
  prj.SetDefaults();
  // With no earlier file, a blocked save creates nothing and shows a second box.
  BlockSaves("data\\PrjOption.dat");
  EXPECT_EQ(SaveSettingsFile(prj, "data\\PrjOption.dat"), 0);
  EXPECT_FALSE(FileExists("data\\PrjOption.dat"));
  EXPECT_EQ(g_Boxes.size(), 2u);
}

// The sheets' saves and the world map's of a damaged file the load could
// not move aside: No leaves its bytes (and the save fails without an error
// box), Yes writes it.
TEST_F(SettingsSave, ADamagedFileLeftUnwrittenIsWrittenOnlyAfterYes) {
  // Each case pairs a path with a save call on default data for that file.
  struct Case {
    const char* path;
    std::function<int()> save;
  } cases[] = {
      {"data\\System.dat",
       [] {
         cEdSystem sys;
         sys.SetDefaults();
         return SaveSettingsFile(sys, "data\\System.dat");
       }},
      {"data\\PrjOption.dat",
       [] {
         cEdPrjOption prj;
         prj.SetDefaults();
         return SaveSettingsFile(prj, "data\\PrjOption.dat");
       }},
      {"data\\WorldMap.dat",
       [] {
         cEdWorldMap map;
         map.SetDefaults();
         return SaveWorldMapFile(map, "data\\WorldMap.dat");
       }},
  };
  MakeFolders("data\\");
  const std::vector<uint8_t> junk = {0xA5, 1, 0, 0, 9};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The bytes only need to differ from anything a save would write.
    WriteFileBytes(c.path, junk);
    // The path is held as a damaged file the load did not move aside, which makes the save ask
    // first.
    HoldUnkeptFiles({{c.path, ""}});
    // No runs first so its check still sees the junk; Yes then has the same junk to write over.
    for (int answer : {SYS_IDNO, SYS_IDYES}) {
      g_Answer = answer;
      g_Boxes.clear();
      // The int result compared with a bool expects 1 after Yes and 0 after No.
      EXPECT_EQ(c.save(), answer == SYS_IDYES);
      // After No the save fails with no error box, so the question must be the only box.
      ASSERT_EQ(g_Boxes.size(), 1u) << "the question only";
      // rfind from position 0 tests that the text starts with the path and its message.
      EXPECT_EQ(g_Boxes[0].rfind(std::string(c.path) + " は読み込めず", 0), 0u) << g_Boxes[0];
      // The junk must survive No and be replaced after Yes.
      EXPECT_EQ(ReadFileBytes(c.path) == junk, answer == SYS_IDNO);
    }
  }
}

}  // namespace
