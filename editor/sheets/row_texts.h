// The row callbacks of the flow page's lists (flows, key conditions,
// commands) and of the item effect page's command list. Each writes the
// whole row text into out; the row index is not used.
#pragma once
#include <string>

#include "editor/data/command.h"
#include "editor/data/condition.h"
#include "editor/data/flow.h"

// "×%d %s %s": number of commands, group letter, ID letter.
void FlowRowText(std::string& out, int row, const cEdFlow& flow);
// Press times, then each pressed key with the judge mark: "1～∞ ： Z + X".
void KeyCondRowText(std::string& out, int row, const cEdKeyCondition& cond);
// A flow command through FlowCommandTextTable.
void CmdRowText(std::string& out, int row, const cEdCommand& cmd);
// An item command through ItemCommandTextTable.
void FormatItemCommandRow(std::string& out, int row, const cEdCommand& cmd);

// The names the record lists know these callbacks by.
inline constexpr auto& FormatFlowRow = FlowRowText;
inline constexpr auto& FormatKeyCondRow = KeyCondRowText;
inline constexpr auto& FormatCommandRow = CmdRowText;

// The short key names of the rows, in stored key order ("方n" .. "F").
extern const cVector<std::string> KeyCondShortKeyNames;
