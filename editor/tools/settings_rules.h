// The portable half of the project options, the system settings and the
// bitmap conversion tool: the control tables of their pages, the enabling
// rules as data, the output path of a conversion and the save that reports
// a file it cannot write. The Win32 pages (settings_sheets_win32.h) read
// their controls into a getter and apply what these rules answer.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/record.h"

// ---- Control tables ----

// The 183 check boxes of the default inheritance page (146): block flags of
// the groups "ステージ", "コモン→配置", "ステージ→配置", then the chara flags,
// then the item flags; ended by -1.
enum { kInheritCheckCount = 11 * 3 + 37 * 3 + 13 * 3 };
extern const int InheritCheckIds[kInheritCheckCount + 1];
// The nine source combos of page 146, index = group x 3 + kind.
extern const int InheritComboIds[9];

// The 28 term edits of page 251 with their text limits, in term order.
enum { kTermEditCount = 28 };
struct cTermEdit {
  int m_nId;
  int m_nLimit;
};
extern const cTermEdit TermEdits[kTermEditCount];

// One row of the System.ini page (272): identifier edit, default control,
// its up-down buddy (0 for none).
struct cIniRow {
  int m_nKeyId, m_nDefaultId, m_nSpinId;
};
extern const cIniRow IniRows[6];
// What the default control of a row binds: 0 the number (edit with spin,
// 0..99), 1 the text, -1 nothing (another type).
int IniDefaultKind(int type);

// One sound row of page 249: edit, 参照, 再生. One music row: combo,
// 再生, ループ再生.
struct cSoundRow {
  int m_nEditId, m_nBrowseId, m_nPlayId;
};
extern const cSoundRow SoundRows[17];
struct cMusicRow {
  int m_nComboId, m_nPlayId, m_nLoopId;
};
extern const cMusicRow MusicRows[4];
// The 25 stock checks of page 249, in flag order.
extern const int StockCheckIds[25];

// ---- Enabling rules ----

// The target control is enabled while the source control's value equals
// `when` (and, with a second source, while that one's equals `when2`);
// with m_bClear a check box that becomes disabled is also unticked.
struct cEnableRule {
  int m_nTarget;
  int m_nSource, m_nWhen;
  int m_nSource2 = 0, m_nWhen2 = 0;
  int m_bClear = 0;
};
// The answer for one control.
struct cEnableState {
  int m_nId;
  int m_bEnabled;
  int m_bUntick;  // the check must be unticked now
  bool operator==(const cEnableState& o) const {
    return m_nId == o.m_nId && m_bEnabled == o.m_bEnabled && m_bUntick == o.m_bUntick;
  }
};
// The value of a control by ID: a check box's state, a drop-down list's
// data.
using cCtrlValueGetter = std::function<int(int id)>;
std::vector<cEnableState> EvaluateRules(const std::vector<cEnableRule>& rules, const cCtrlValueGetter& value);

// The rules of the pages: project options general (193), system general
// (248), game (277), sound (249), status (250), and dialog 188.
const std::vector<cEnableRule>& PrjGeneralRules();
const std::vector<cEnableRule>& SysGeneralRules();
const std::vector<cEnableRule>& SysGameRules();
const std::vector<cEnableRule>& SysSoundRules();
const std::vector<cEnableRule>& SysStatusRules();
const std::vector<cEnableRule>& BmpConvertRules();

// ---- Paths and files ----

// The longest path the system's file functions take, with its zero byte.
enum { kSysPathSize = 260 };
// Whether a path fits a buffer of kSysPathSize bytes with its zero byte.
inline bool PathFits(const std::string& path) { return path.size() < kSysPathSize; }

// The output path of one conversion: with overwrite the input itself;
// otherwise the output folder, one "\" and the input's file name (the
// part after its last "\" or "/", or the whole input without a folder);
// an empty folder gives the name alone. 0 (out unchanged) when the result
// does not fit a path.
int ConvertOutputPath(std::string& out, const std::string& folder, const std::string& input, int overwrite);

// What one run of 変換！！ does with a listed input.
enum class cConvertStep {
  kWrite,    // the output is free (or overwriting was chosen): convert
  kAsk,      // the output would replace a file: convert only on はい
  kTooLong,  // the output path, or its full path, does not fit: a failure
};
struct cConvertJob {
  std::string m_strInput;
  std::string m_strOutput;  // empty for kTooLong
  cConvertStep m_Step = cConvertStep::kWrite;
  // For kAsk: the output names an existing file (the input itself, or a
  // file written before); otherwise an earlier input of the run writes it.
  bool m_bExists = false;
};
// Plans a run over inputs in list order with the output folder and the
// overwrite option. With overwrite each input is written over, as the
// author chose. Without it, an output that names an existing file or the
// output of an earlier input of the run (compared as the system resolves
// paths: PathCompareKey) is kAsk; an output whose full path cannot be
// resolved is kTooLong, never taken for a free path. Reads the disk.
std::vector<cConvertJob> PlanConversion(const std::vector<std::string>& inputs, const std::string& folder,
                                        int overwrite);
// The caption and text of the one question before a run with kAsk jobs:
// the file named when there is one, the count otherwise; "" when none.
extern const char kConvertAskCaption[];
std::string ConvertQuestionText(const std::vector<cConvertJob>& jobs);
// The closing box's text: "変換完了！", then a line for the files left
// unwritten at the user's word and one for the files that failed, each only
// when there are some.
std::string ConvertDoneText(int skipped, int failed);

// Saves the record to path through its temporary-file write; when that
// fails, an error box names the file ("%s の保存に失敗しました！") and the
// old file stays. 1 on success.
int SaveSettingsFile(cRecord& record, const char* path);
