// The row texts of the command lists: one formatter per command kind, the
// shared pieces every line is built of (time prefix, kind name, separator),
// the two derived run times and the tables that pick a formatter by kind.
// A line reads: prefix, " ◆", " " and the kind name, " ◆", then the body.
#pragma once
#include <array>
#include <string>

#include "editor/data/command.h"
#include "editor/data/command_catalogue.h"

// Replaces out with the whole line of the command.
using CommandTextFormatter = void (*)(std::string& out, const cEdCommand& cmd);
// Formatters by kind; entry 0 (kind 0) is null and gives an empty line.
template <int N>
using CommandTextTable = std::array<CommandTextFormatter, N>;
// The flow commands' table: entry k formats flow kind k.
extern const CommandTextTable<kCommandKindCount> FlowCommandTextTable;
// The item commands' table: entry 1 the flow change, entry k from 2 on the
// formatter of flow kind k + 15.
extern const CommandTextTable<kItemCommandKindCount> ItemCommandTextTable;

// The line of a command by its table (empty for kind 0 or a kind outside
// the table).
template <size_t N>
void FormatCommandBy(const std::array<CommandTextFormatter, N>& table, std::string& out,
                     const cEdCommand& cmd) {
  out.clear();
  if (cmd.m_Kind < N && table[cmd.m_Kind]) table[cmd.m_Kind](out, cmd);
}

// Shared pieces.
// "%d" of the 16-bit value, "P-%d" for a command run in parallel.
void AppendCommandPrefix(std::string& out, const cEdCommand& cmd, int16_t value);
// The formatted text (at most 255 characters) as "%s", "P-%s" in parallel.
void AppendCommandValuePrefix(std::string& out, const cEdCommand& cmd, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
// " ◆" and " %s" of the kind's catalogue name.
void AppendCommandName(std::string& out, const cEdCommand& cmd);
// " ◆".
void AppendCommandSeparator(std::string& out);

// Run time in 1/10 s of a move given by speed and distance (unit 1 dots,
// otherwise half blocks of 16 dots); 0 for speed 0.
double CalcMoveTime(int speed, int distance, int unit);
// Run time in 1/10 s of a circle move from start to end angle at speed; 0
// for speed 0.
double CalcCircleTime(int end, int start, int speed);

// The body of "ステータスの操作" (its 18 parameters): left side, operator,
// right side and the percent mark.
void AppendStatusOperation(std::string& out, const cEdCommand& cmd);
// The item-only kind "フローの変更".
void FormatItemFlowChange(std::string& out, const cEdCommand& cmd);
