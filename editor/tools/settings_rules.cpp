/*
 * Holds the control-ID tables of the settings and conversion windows, and builds each window's
 * enabling rules once on first use. EvaluateRules turns rules and a value reader into per-target
 * states; ApplyEnableRules feeds it live control values. The conversion helpers plan one job per
 * input: ConvertOutputPath makes each output path, PlanConversion marks outputs that exist or
 * repeat an earlier one as needing a question, and ConvertQuestionText and ConvertDoneText word
 * the dialogs. SaveSettingsFile is the write step of a sheet's Apply.
 */
#include "editor/tools/settings_rules.h"

#include <algorithm>

#include "common/msg_box.h"
#include "common/paths.h"
#include "common/platform.h"
#include "common/strings.h"
#include "editor/data/replaced_files.h"

// ---- Control tables ----

// Each row: the field groups of one kind in the column of one group.
constexpr int InheritCheckIds[kInheritCheckCount + 1] = {
    // Blocks: "ステージ", "コモン→配置", "ステージ→配置".
    1257, 1258, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 11301, 1366,  //
    1307, 1308, 1309, 1310, 1311, 1312, 1313, 1314, 1315, 1328, 1367,   //
    1188, 1189, 1190, 1191, 1192, 1193, 1194, 1195, 1196, 11300, 1365,  //
    // Charas.
    1268, 1269, 1270, 1271, 1272, 1273, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284, 1285,
    1286, 1287, 1288, 1289, 1290, 1291, 1292, 1293, 1294, 1295, 1296, 1297, 1298, 1299, 1301, 1303, 1369, 1371,
    1375,  //
    1330, 1331, 1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339, 1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347,
    1348, 1349, 1316, 1317, 1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1329, 1370, 1373, 1374,
    1376,  //
    1197, 1198, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213, 1214,
    1215, 1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1228, 1300, 1302, 1368, 1372,
    1377,  //
    // Items.
    1229, 1243, 1244, 1245, 1246, 1247, 1248, 1249, 1250, 1251, 1252, 1253, 1363,  //
    1350, 1351, 1352, 1353, 1354, 1355, 1356, 1357, 1358, 1359, 1360, 1361, 1364,  //
    1242, 1231, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240, 1241, 1362,  //
    -1};

namespace {
// Returns the index of the first -1 at or after i; for {5, 7, -1} from 0 that is 2. The table must
// contain a -1 for this to end.
constexpr int CountUntilEnd(const int* ids, int i) { return ids[i] == -1 ? i : CountUntilEnd(ids, i + 1); }
}  // namespace
// The table is checked when the program is built: its last entry is the
// end marker and no earlier one is.
static_assert(CountUntilEnd(InheritCheckIds, 0) == kInheritCheckCount,
              "the inheritance check table must hold 183 IDs before its end marker");

// Read by the inheritance page in three blocks of three, at [kind], [3 + kind] and [6 + kind].
const int InheritComboIds[9] = {1255, 1266, 1230, 1304, 1305, 1306, 1256, 1267, 1254};

// Each row pairs an edit's ID with its text limit.
constexpr cTermEdit TermEdits[kTermEditCount] = {
    {1375, 8},  {1376, 8},  {1377, 8},  {1378, 8},  {1379, 8},  {1380, 8},  {1381, 8},
    {1382, 8},  {1383, 8},  {1384, 8},  {1385, 12}, {1386, 12}, {1387, 12}, {1388, 12},
    {1389, 12}, {1390, 12}, {1391, 24}, {1392, 12}, {1393, 12}, {1394, 12}, {1395, 12},
    {1396, 12}, {1397, 12}, {1398, 12}, {1399, 16}, {1400, 16}, {1401, 16}, {1402, 16}};
// Both asserts fail the build if a row is added or dropped, or the last row changes.
static_assert(sizeof TermEdits / sizeof TermEdits[0] == 28, "the term table holds one row per term");
static_assert(TermEdits[27].m_nId == 1402 && TermEdits[27].m_nLimit == 16, "the term table ends with term 27");

// The last row's third entry is 0.
const cIniRow IniRows[6] = {{1418, 1423, 1424}, {1419, 1426, 1427}, {1420, 1428, 1429},
                            {1421, 1430, 1431}, {1422, 1425, 1434}, {1432, 1433, 0}};

// Types 0 and 1 pass through unchanged; any other type, such as 2 or -1, gives -1.
int IniDefaultKind(int type) { return type == 0 || type == 1 ? type : -1; }

const cSoundRow SoundRows[17] = {
    {1355, 1356, 1357}, {1358, 1359, 1360}, {1361, 1362, 1363}, {1364, 1365, 1366}, {1367, 1368, 1369},
    {1370, 1371, 1372}, {1373, 1374, 1375}, {1376, 1377, 1378}, {1379, 1380, 1381}, {1382, 1383, 1384},
    {1385, 1386, 1387}, {1388, 1389, 1390}, {1391, 1392, 1393}, {1394, 1395, 1396}, {1397, 1398, 1399},
    {1400, 1401, 1402}, {1405, 1406, 1407}};
const cMusicRow MusicRows[4] = {{1349, 1350, 1453}, {1352, 1351, 1454}, {1354, 1353, 1455}, {1404, 1403, 1456}};
const int StockCheckIds[25] = {1327, 1328, 1329, 1330, 1331, 1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339,
                               1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347, 1348, 1408, 1416, 1417};

// ---- Enabling rules ----

std::vector<cEnableState> EvaluateRules(const std::vector<cEnableRule>& rules, const cCtrlValueGetter& value) {
  // One state per rule, in rule order, so a target named by two rules is set twice and the later
  // rule wins.
  std::vector<cEnableState> out;
  out.reserve(rules.size());
  for (const cEnableRule& r : rules) {
    int on = value(r.m_nSource) == r.m_nWhen;
    // A second source is checked only when its ID is non-zero and the first condition held, so
    // control ID 0 cannot serve as a second source.
    if (on && r.m_nSource2) on = value(r.m_nSource2) == r.m_nWhen2;
    // Unticking is asked for only when the rule is off, allows clearing, and the target reads
    // non-zero; this avoids sending redundant unchecks.
    out.push_back({r.m_nTarget, on, !on && r.m_bClear && value(r.m_nTarget) != 0});
  }
  return out;
}

namespace {
// Targets enabled while one source holds a value.
void AddRules(std::vector<cEnableRule>& rules, std::initializer_list<int> targets, int source, int when,
              int clear = 0) {
  // One rule per target, all sharing the same source, value and clear flag; the second source is
  // not set here.
  for (int t : targets) {
    cEnableRule r;
    r.m_nTarget = t, r.m_nSource = source, r.m_nWhen = when, r.m_bClear = clear;
    rules.push_back(r);
  }
}
}  // namespace

const std::vector<cEnableRule>& PrjGeneralRules() {
  // The function-local static is built once, on the first call, and every call returns the same
  // vector.
  static const std::vector<cEnableRule> rules = [] {
    std::vector<cEnableRule> r;
    // The constructor of the general page binds 1373 to m_bAutoGame and 1372 to m_strGamePath, so
    // the path can be edited only while automatic lookup is off.
    AddRules(r, {1372}, 1373, 0);  // the Game path while "自動で取得" is unticked
    return r;
  }();
  return rules;
}

const std::vector<cEnableRule>& SysGeneralRules() {
  static const std::vector<cEnableRule> rules = [] {
    std::vector<cEnableRule> r;
    // Enabled while 1357 reads 1; these targets are never unticked by the rule.
    AddRules(r, {1327, 1328}, 1357, 1);  // score per 1UP while 1UP on clear
    return r;
  }();
  return rules;
}

const std::vector<cEnableRule>& SysGameRules() {
  static const std::vector<cEnableRule> rules = [] {
    std::vector<cEnableRule> r;
    // Initial lives while "∞" is unticked, per mode.
    AddRules(r, {1321, 1322}, 1327, 0);
    AddRules(r, {1330, 1331}, 1328, 0);
    AddRules(r, {1337, 1338}, 1344, 0);
    // The story's shared-lives options, unticked when sharing is.
    AddRules(r, {1356, 1358}, 1320, 1, 1);
    // Ranking genres while the mode's ranking is on.
    AddRules(r, {1326, 1323, 1324, 1350, 1351}, 1325, 1);
    AddRules(r, {1332, 1333, 1334, 1352, 1353}, 1335, 1);
    AddRules(r, {1339, 1340, 1341, 1354, 1355}, 1342, 1);
    return r;
  }();
  return rules;
}

const std::vector<cEnableRule>& SysSoundRules() {
  static const std::vector<cEnableRule> rules = [] {
    std::vector<cEnableRule> r;
    AddRules(r, {1410, 1411, 1412, 1413, 1414, 1415}, 1409, 1);  // 24-bit transparent colour
    return r;
  }();
  return rules;
}

const std::vector<cEnableRule>& SysStatusRules() {
  static const std::vector<cEnableRule> rules = [] {
    std::vector<cEnableRule> r;
    // Status items: 表示, シンボルを表示, 文字, 最大桁数 edit and spin (0 none).
    static const int kItems[5][5] = {{1358, 1359, 1002, 1360, 1373},
                                     {1361, 1362, 1003, 1363, 1323},
                                     {1364, 1365, 1004, 0, 0},
                                     {1367, 1368, 1005, 0, 0},
                                     {1370, 1371, 1006, 1372, 1326}};
    // Each item gives rules for three controls. The symbol check follows the item check; the text
    // needs the item ticked and the symbol unticked; the digit edit and spin follow the item when
    // column 3 is non-zero. For example, {1364, 1365, 1004, 0, 0} gives only two rules.
    for (const auto& item : kItems) {
      AddRules(r, {item[1]}, item[0], 1);
      cEnableRule text;
      text.m_nTarget = item[2], text.m_nSource = item[0], text.m_nWhen = 1;
      text.m_nSource2 = item[1], text.m_nWhen2 = 0;
      r.push_back(text);
      if (item[3]) AddRules(r, {item[3], item[4]}, item[0], 1);
    }
    // Menu entries: each text while its check is ticked.
    static const int kMenus[17][2] = {{1374, 1007}, {1375, 1008}, {1376, 1009}, {1377, 1010}, {1378, 1011},
                                      {1379, 1012}, {1383, 1016}, {1380, 1013}, {1381, 1014}, {1382, 1015},
                                      {1390, 1023}, {1384, 1017}, {1385, 1018}, {1386, 1019}, {1387, 1020},
                                      {1388, 1021}, {1389, 1022}};
    // Column 1 is the menu text and column 0 its check; the rows are not in ID order.
    for (const auto& m : kMenus) AddRules(r, {m[1]}, m[0], 1);
    return r;
  }();
  return rules;
}

const std::vector<cEnableRule>& BmpConvertRules() {
  static const std::vector<cEnableRule> rules = [] {
    std::vector<cEnableRule> r;
    AddRules(r, {1329, 1330}, 1334, 1);              // transparent index
    AddRules(r, {1339, 1340, 1341, 1342}, 1338, 1);  // line colours
    // The output folder stays enabled only while 1331 reads 0.
    AddRules(r, {1332}, 1331, 0);                    // output folder unless overwriting
    return r;
  }();
  return rules;
}

// ---- Paths and files ----

int ConvertOutputPath(std::string& out, const std::string& folder, const std::string& input, int overwrite) {
  std::string path;
  if (overwrite) {
    // Overwriting writes each result back to its input's path, so the folder is ignored.
    path = input;
  } else {
    // A trail byte of a Japanese name may equal "\": only a real separator
    // cuts the name off or is dropped from the folder's end.
    const std::string name = input.substr(PathNameStart(input));
    std::string dir = folder;
    while (!dir.empty() && PathNameStart(dir) == dir.size()) dir.pop_back();
    // An empty folder leaves the bare file name.
    path = dir.empty() ? name : dir + "\\" + name;
  }
  // On failure, out is left as it was.
  if (!PathFits(path) || path.empty()) return 0;
  out = path;
  return 1;
}

std::vector<cConvertJob> PlanConversion(const std::vector<std::string>& inputs, const std::string& folder,
                                        int overwrite) {
  std::vector<cConvertJob> jobs;
  std::vector<std::string> planned;  // the keys of the outputs written before
  for (const std::string& input : inputs) {
    cConvertJob job;
    job.m_strInput = input;
    std::string output, key;
    // A path that does not fit gets no output and is not recorded for duplicate checks.
    if (!ConvertOutputPath(output, folder, input, overwrite)) {
      job.m_Step = cConvertStep::kTooLong;
    } else if (overwrite) {
      job.m_strOutput = output;
    } else if (!PathCompareKey(output, key)) {
      job.m_Step = cConvertStep::kTooLong;
    } else {
      job.m_strOutput = output;
      job.m_bExists = SysFileExists(output.c_str());
      // Duplicates are compared by key, so two outputs whose keys match count as the same file
      // even if their text differs.
      const bool earlier = std::find(planned.begin(), planned.end(), key) != planned.end();
      if (job.m_bExists || earlier) job.m_Step = cConvertStep::kAsk;
      // The key is recorded even for a job that asks, so a third input with the same output asks
      // too; for example, with inputs a\x.bmp and b\x.bmp and neither output present, only the
      // second asks.
      planned.push_back(key);
    }
    jobs.push_back(job);
  }
  return jobs;
}

const char kConvertAskCaption[] = "上書きの確認";

std::string ConvertQuestionText(const std::vector<cConvertJob>& jobs) {
  const cConvertJob* one = nullptr;
  int count = 0;
  for (const cConvertJob& job : jobs)
    if (job.m_Step == cConvertStep::kAsk) {
      one = &job;
      ++count;
    }
  std::string text;
  // An empty text means no job needs a question.
  if (count == 0) return text;
  // With several questions, one message gives only their count.
  if (count > 1) {
    StrFormat(text,
              "出力先のファイルのうち %d 個は、既にあるか、\nリストの前のファイルと同じ名前です。\n"
              "上書きしますか？\n\n"
              "「いいえ」: それらのファイルは変換せず、\n今あるファイルを残します。",
              count);
  } else if (one->m_bExists) {
    StrFormat(text,
              "出力先の %s は\n既にあります。\n上書きしますか？\n\n"
              "「いいえ」: このファイルは変換せず、\n今あるファイルを残します。",
              one->m_strOutput.c_str());
  } else {
    StrFormat(text,
              "出力先の %s には、\nリストの前のファイルも出力されます。\n上書きしますか？\n\n"
              "「いいえ」: %s は変換せず、\n前のファイルの出力を残します。",
              one->m_strOutput.c_str(), one->m_strInput.c_str());
  }
  return text;
}

std::string ConvertDoneText(int skipped, int failed) {
  std::string text = "変換完了！", line;
  // Each count adds a line only when positive; for example, (2, 0) gives the completion text plus
  // the skipped line.
  if (skipped > 0) {
    StrFormat(line, "\n上書きせずに残したファイル：%d 個", skipped);
    text += line;
  }
  if (failed > 0) {
    StrFormat(line, "\n変換できなかったファイル：%d 個", failed);
    text += line;
  }
  return text;
}

int SaveSettingsFile(cRecord& record, const char* path) {
  // A write refused here returns 0 without showing this function's error message.
  if (!MayWriteProjectFile(path, cProjectWrite::kAsked)) return 0;
  if (record.Save(path)) return 1;
  // A failed save is reported with the path; Apply then restores the record it copied.
  ErrorBoxf("%s の保存に失敗しました！", path);
  return 0;
}
