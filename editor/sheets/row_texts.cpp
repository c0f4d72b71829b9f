/*
 * Builds the row texts of the flow page's lists and of the item command list, writing each whole
 * row into out. The command rows go through FormatCommandBy with the flow or the item text table.
 */
#include "editor/sheets/row_texts.h"

#include <algorithm>

#include "editor/controls/str_append.h"
#include "editor/data/command_catalogue.h"
#include "editor/sheets/command_text.h"
#include "editor/sheets/table_text.h"

const cVector<std::string> KeyCondShortKeyNames = {"方n", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向",
                                                   "アn", "Z", "X", "C", "V", "A",  "S",  "D",  "F"};

namespace {
// The judge marks: all keys, at least one, exactly one.
const cVector<std::string> kJudgeMarks = {"+", "･", "/"};
}  // namespace

void FlowRowText(std::string& out, int, const cEdFlow& flow) {
  out.clear();
  StrAppendf(out, "×%d %s %s", flow.m_Commands.Size(), TableName(FlowGroupNames, flow.m_FlowGroup).c_str(),
             TableName(FlowIdNames, flow.m_FlowId).c_str());
}

void KeyCondRowText(std::string& out, int, const cEdKeyCondition& cond) {
  out.clear();
  // The 1～∞ flag replaces both times.
  if (cond.m_NoTimeMax)
    StrAppendf(out, "1～∞ ： ");
  else
    StrAppendf(out, "%s%d～%d ： ", "", cond.m_TimeMin, cond.m_TimeMax);
  const std::string mark = TableName(kJudgeMarks, cond.m_KeyCondType);
  // Each key is followed by a blank, its mark and a blank; the last key's
  // mark and blank are cut again.
  size_t cut = std::string::npos;
  // Bounded by both the record's key count and the 19 short names.
  int keys = std::min(cond.m_Keys.Size(), KeyCondShortKeyNames.Size());
  for (int k = 0; k < keys; ++k) {
    if (cond.m_Keys[k] != kKeyPressed) continue;
    StrAppendf(out, "%s ", KeyCondShortKeyNames[k].c_str());
    cut = out.size();
    StrAppendf(out, "%s ", mark.c_str());
  }
  // E.g. 1～∞ with Z and X pressed and judge 0 gives "1～∞ ： Z + X ". Only the final mark and its
  // blank are cut, so the blank after X stays. With no key pressed the row ends at "： ".
  if (cut != std::string::npos) out.resize(cut);
}

void CmdRowText(std::string& out, int, const cEdCommand& cmd) {
  FormatCommandBy(FlowCommandTextTable, out, cmd);
}

void FormatItemCommandRow(std::string& out, int, const cEdCommand& cmd) {
  FormatCommandBy(ItemCommandTextTable, out, cmd);
}
