#include "editor/sheets/command_text.h"

#include <cstdarg>
#include <cstdio>

#include "editor/controls/str_append.h"
#include "editor/data/condition.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/table_text.h"

namespace {

// Parameter i, 0 when the list is shorter.
int P(const cEdCommand& c, int i) { return c.m_Params.InRange(i) ? c.m_Params[i] : 0; }

// The command's blocks, or a default block when a damaged command lacks one.
const cEdMove& Move(const cEdCommand& c) {
  // A function-local static, so the returned reference stays valid after the call; a command
  // without a move block shows whatever a default-constructed cEdMove holds.
  static const cEdMove kDefault;
  return c.m_Move ? *c.m_Move : kDefault;
}
const cEdShot& Shot(const cEdCommand& c) {
  static const cEdShot kDefault;
  return c.m_Shot ? *c.m_Shot : kDefault;
}

// " 「No. name」" of entry `no` of the common (0) or stage (1) palette.
template <class List>
void AppendPaletteEntry(std::string& out, const List& common, const List& stage, int which, int no) {
  // A palette selector other than 0 or 1 still prints the entry number, with MissingName(which) in
  // place of the name.
  std::string name = which == 0   ? PaletteEntryName(common, no)
                     : which == 1 ? PaletteEntryName(stage, no)
                                  : MissingName(which);
  // The entry number is narrowed to int16_t and goes through EntryNumber with width 3, followed by
  // the name inside 「」.
  StrAppendf(out, " 「%s %s」", EntryNumber(static_cast<int16_t>(no), 3).c_str(), name.c_str());
}

// Prefix, name and separator: the head of every line.
void Head(std::string& out, const cEdCommand& c, int16_t value) {
  AppendCommandPrefix(out, c, value);
  AppendCommandName(out, c);
  AppendCommandSeparator(out);
}
// text stands where the number would be and gets no "P-" mark, since AppendCommandPrefix is
// bypassed; it goes through "%s" so a '%' in it is printed as is.
void HeadText(std::string& out, const cEdCommand& c, const char* text) {
  StrAppendf(out, "%s", text);
  AppendCommandName(out, c);
  AppendCommandSeparator(out);
}

// ---- Movements --------------------------------------------------------

// Prefix of the movement kinds: the derived time for speed and distance.
void MoveHead(std::string& out, const cEdCommand& c) {
  // With speed type 2 the user gives speed and distance, so the time is derived and shown with one
  // decimal and a trailing "?", e.g. "4.0?" or "P-4.0?".
  const cEdMove& m = Move(c);
  if (m.m_SpeedType == 2)
    AppendCommandValuePrefix(out, c, "%0.1lf?", CalcMoveTime(m.m_Speed, m.m_Distance, m.m_Unit));
  else
    AppendCommandPrefix(out, c, c.m_Time);
  AppendCommandName(out, c);
  AppendCommandSeparator(out);
}

// The body names the two quantities the user set: type 0 time and speed, type 1 time and distance,
// type 2 speed and distance; "dot" follows a distance counted in dots (unit 1). Any other type
// adds nothing.
void AppendMoveTime(std::string& out, const cEdCommand& c) {
  const cEdMove& m = Move(c);
  switch (m.m_SpeedType) {
    case 0:
      StrAppendf(out, " 時%d 速%d", c.m_Time, m.m_Speed);
      break;
    case 1:
      StrAppendf(out, " 時%d 距%d", c.m_Time, m.m_Distance);
      if (m.m_Unit == 1) StrAppendf(out, "dot");
      break;
    case 2:
      StrAppendf(out, " 速%d 距%d", m.m_Speed, m.m_Distance);
      if (m.m_Unit == 1) StrAppendf(out, "dot");
      break;
    default:
      break;
  }
}

// " 前" and the angle when it is not 0.
void AppendDirection(std::string& out, int dir, int angle) {
  // The angle follows the direction name with no space between them.
  StrAppendf(out, " %s", TableName(DirectionNames, dir).c_str());
  if (angle != 0) StrAppendf(out, "%d", angle);
}

// Direction type 0 is a fixed direction; type 1 is a target where each axis shows only when its
// use flag is set and "-" otherwise, while avoid prints both coordinates regardless of the flags.
// Other types append nothing.
void AppendMoveDirection(std::string& out, const cEdCommand& c, bool avoid) {
  const cEdMove& m = Move(c);
  if (m.m_DirType == 0) {
    AppendDirection(out, m.m_Direction, m.m_Angle);
  } else if (m.m_DirType == 1) {
    if (avoid || (m.m_UseTargetX && m.m_UseTargetY))
      StrAppendf(out, " 目標(%d,%d)", m.m_TargetX, m.m_TargetY);
    else if (m.m_UseTargetX)
      StrAppendf(out, " 目標(%d,-)", m.m_TargetX);
    else if (m.m_UseTargetY)
      StrAppendf(out, " 目標(-,%d)", m.m_TargetY);
    else
      StrAppendf(out, " 目標(-,-)");
  }
}

// For kinds whose prefix is the command's own time and whose line has no body.
void FormatPlain(std::string& out, const cEdCommand& c) {
  out.clear();
  Head(out, c, c.m_Time);
}
// For kinds without a run time: the prefix is always 0.
void FormatZero(std::string& out, const cEdCommand& c) {
  out.clear();
  Head(out, c, 0);
}

// The three move formatters differ only in the body: a direction before the time for a line move,
// no direction for a timed one, and both target coordinates for an avoid move.
void FormatMoveLine(std::string& out, const cEdCommand& c) {
  out.clear();
  MoveHead(out, c);
  AppendMoveDirection(out, c, false);
  AppendMoveTime(out, c);
}
void FormatMoveTimed(std::string& out, const cEdCommand& c) {
  out.clear();
  MoveHead(out, c);
  AppendMoveTime(out, c);
}
void FormatMoveAvoid(std::string& out, const cEdCommand& c) {
  out.clear();
  MoveHead(out, c);
  AppendMoveDirection(out, c, true);
  AppendMoveTime(out, c);
}
// Speed type 1 derives the time from the angle span; m_Angle is the start and m_Distance the end
// angle, e.g. 0 to 90 at speed 15 gives "10.0?". Types other than 0 and 1 show neither time nor
// speed, only the angles.
void FormatMoveCircle(std::string& out, const cEdCommand& c) {
  out.clear();
  const cEdMove& m = Move(c);
  if (m.m_SpeedType == 1)
    AppendCommandValuePrefix(out, c, "%0.1lf?", CalcCircleTime(m.m_Distance, m.m_Angle, m.m_Speed));
  else
    AppendCommandPrefix(out, c, c.m_Time);
  AppendCommandName(out, c);
  AppendCommandSeparator(out);
  if (m.m_SpeedType == 0) StrAppendf(out, " 時%d", c.m_Time);
  if (m.m_SpeedType == 1) StrAppendf(out, " 速%d", m.m_Speed);
  StrAppendf(out, " 角%d～%d", m.m_Angle, m.m_Distance);
}

void FormatTurn(std::string& out, const cEdCommand& c) {
  FormatPlain(out, c);
  StrAppendf(out, " %s", TableName(TurnNames, P(c, 0)).c_str());
}
// The prefix is a bare "?" (with "P-" in parallel) rather than a number. Parameter 0 picks the
// height form: 0 and 1 show one height from parameter 2, 2 a range from parameter 4 to parameter
// 2, and any other value no height.
void FormatJump(std::string& out, const cEdCommand& c) {
  out.clear();
  AppendCommandValuePrefix(out, c, "?");
  AppendCommandName(out, c);
  AppendCommandSeparator(out);
  if (P(c, 0) == 0 || P(c, 0) == 1) StrAppendf(out, " 高さ%d", P(c, 2));
  if (P(c, 0) == 2) StrAppendf(out, " 高さ%d～%d", P(c, 4), P(c, 2));
}

// ---- Shots and summons ------------------------------------------------

void FormatShot(std::string& out, const cEdCommand& c) {
  // Formation, then the count with the clone count in parentheses, direction, speed, power and the
  // shot's move type name.
  FormatPlain(out, c);
  const cEdShot& s = Shot(c);
  StrAppendf(out, " %s 数%d(%d)", TableName(FormationNames, s.m_Formation).c_str(), s.m_Count,
             s.m_CloneCount);
  AppendDirection(out, s.m_Direction, s.m_Angle);
  StrAppendf(out, " 速%d 威%d %s", s.m_Speed, s.m_Power, TableName(ShotMoveNames, s.m_MoveType).c_str());
}
void FormatSword(std::string& out, const cEdCommand& c) {
  FormatPlain(out, c);
  const cEdShot& s = Shot(c);
  // Here m_MoveType indexes the sword-type database list, not ShotMoveNames.
  StrAppendf(out, " %s 威%d", DbEntryName(Database.m_vSwordType, s.m_MoveType).c_str(), s.m_Power);
}
void FormatSummonBlock(std::string& out, const cEdCommand& c) {
  FormatPlain(out, c);
  const cEdShot& s = Shot(c);
  // Summon type 1 prints a fixed text and no palette entry; types 0 and 2 print the entry; any
  // other type leaves only the head.
  if (s.m_SummonType == 1)
    StrAppendf(out, " ブロックを消す");
  else if (s.m_SummonType == 0 || s.m_SummonType == 2)
    AppendPaletteEntry(out, CommonPalette.m_vBlockPal, EditStage.m_vBlockPal, s.m_SummonPalette,
                       s.m_SummonNo);
}
void FormatSummonChara(std::string& out, const cEdCommand& c) {
  FormatPlain(out, c);
  const cEdShot& s = Shot(c);
  AppendPaletteEntry(out, CommonPalette.m_vCharaPal, EditStage.m_vCharaPal, s.m_SummonPalette, s.m_SummonNo);
}
void FormatSummonItem(std::string& out, const cEdCommand& c) {
  FormatPlain(out, c);
  const cEdShot& s = Shot(c);
  AppendPaletteEntry(out, CommonPalette.m_vItemPal, EditStage.m_vItemPal, s.m_SummonPalette, s.m_SummonNo);
}

// ---- Flow and stage ---------------------------------------------------

void FormatFlowOp(std::string& out, const cEdCommand& c) {
  FormatZero(out, c);
  StrAppendf(out, " %s %s", TableName(FlowOpNames, P(c, 0)).c_str(),
             TableName(FlowTargetNames, P(c, 1)).c_str());
  // Only flow target 2 adds the id name from parameter 2 in parentheses.
  if (P(c, 1) == 2) StrAppendf(out, "(%s)", TableName(FlowIdNames, P(c, 2)).c_str());
}
void FormatGameWait(std::string& out, const cEdCommand& c) {
  out.clear();
  // The prefix is the wait from parameter 0, narrowed to 16 bits, not m_Time.
  Head(out, c, static_cast<int16_t>(P(c, 0)));
}
// The prefix of the message and the picture: until a key ("?"), until the
// stage ends ("P-∞") or a time; the first two whatever the parallel flag.
void TimedHead(std::string& out, const cEdCommand& c, int mode, int time) {
  // An unknown mode prints MissingName(mode) where the prefix belongs, still without the "P-"
  // mark.
  if (mode == 0)
    HeadText(out, c, "?");
  else if (mode == 1)
    HeadText(out, c, "P-∞");
  else if (mode == 2)
    Head(out, c, static_cast<int16_t>(time));
  else
    HeadText(out, c, MissingName(mode).c_str());
}
void FormatMessage(std::string& out, const cEdCommand& c) {
  out.clear();
  // Parameter 6 is the display mode and parameter 7 its time; the message text follows unchanged.
  TimedHead(out, c, P(c, 6), P(c, 7));
  StrAppendf(out, " %s", c.m_Text.c_str());
}
void FormatWarp(std::string& out, const cEdCommand& c) {
  FormatZero(out, c);
  const cEdMove& m = Move(c);
  StrAppendf(out, " %s", TableName(WarpDirTypeNames, m.m_DirType).c_str());
  // Direction types 0 and 1 show a direction and a distance, type 2 a target type and coordinates,
  // any other only the type name.
  if (m.m_DirType == 0 || m.m_DirType == 1)
    StrAppendf(out, " %s 距%d", TableName(DirectionNames, m.m_Direction).c_str(), m.m_Distance);
  else if (m.m_DirType == 2)
    StrAppendf(out, " %s (%d,%d)", TableName(WarpTargetTypeNames, m.m_TargetType).c_str(), m.m_TargetX,
               m.m_TargetY);
}
void FormatSetTarget(std::string& out, const cEdCommand& c) {
  FormatZero(out, c);
  StrAppendf(out, " %s", TableName(TargetNames, P(c, 0)).c_str());
}
void FormatStatusOp(std::string& out, const cEdCommand& c) {
  FormatZero(out, c);
  AppendStatusOperation(out, c);
}
void FormatStatusOp2(std::string& out, const cEdCommand& c) {
  FormatZero(out, c);
  int object = P(c, 0), state = P(c, 1), value = P(c, 2);
  // Objects 0 and 1 read names from the character state table and object 2 from the system table;
  // any other object leaves only the head.
  if (object == 0 || object == 1) {
    StrAppendf(out, " %s の %s を", TableName(ObjectNames, object).c_str(),
               StateItemName(CharaStateTable, state).c_str());
    StrAppendf(out, " %s にする", StateValueName(CharaStateTable, state, value).c_str());
  } else if (object == 2) {
    StrAppendf(out, " %s を %s にする", StateItemName(SystemStateTable, state).c_str(),
               StateValueName(SystemStateTable, state, value).c_str());
  }
}
void FormatGetItem(std::string& out, const cEdCommand& c) {
  FormatPlain(out, c);
  // Parameter 0 selects the common or stage item palette and parameter 1 the entry.
  AppendPaletteEntry(out, CommonPalette.m_vItemPal, EditStage.m_vItemPal, P(c, 0), P(c, 1));
}

// ---- Graphics, effects and sounds -------------------------------------

void FormatAnimeSet(std::string& out, const cEdCommand& c) {
  FormatZero(out, c);
  StrAppendf(out, " %s", DbEntryName(Database.m_vAnimeSet, P(c, 0)).c_str());
}
void FormatRunAnime(std::string& out, const cEdCommand& c) {
  out.clear();
  // The prefix is the total of the animation's frame times, capped at 9999 at every step so it
  // fits the int16_t prefix; e.g. frames of 5000 and 6000 show 9999. An index outside the database
  // shows 0.
  int64_t sum = 0;
  if (Database.m_vAnime.InRange(P(c, 0)))
    for (const cEdAnimeFrame& f : Database.m_vAnime[P(c, 0)].m_vFrames) {
      sum += f.m_nTime;
      if (sum > 9999) sum = 9999;
    }
  Head(out, c, static_cast<int16_t>(sum));
  StrAppendf(out, " %s", DbEntryName(Database.m_vAnime, P(c, 0)).c_str());
}
void FormatRunEffect(std::string& out, const cEdCommand& c) {
  out.clear();
  // Effect 0 clears the effects: a fixed head with prefix "P-0" and no lookup.
  if (P(c, 0) == 0) {
    HeadText(out, c, "P-0 ◆");
    StrAppendf(out, " エフェクトの消去");
    return;
  }
  // The frame times are added in 16 bits and wrap instead of capping, e.g. 30000 + 30000 is stored
  // as -5536.
  int16_t sum = 0;
  if (Database.m_vEffect.InRange(P(c, 0)))
    for (const cEdEffectFrame& f : Database.m_vEffect[P(c, 0)].m_vFrames)
      sum = static_cast<int16_t>(static_cast<uint16_t>(sum) + static_cast<uint16_t>(f.m_nTime));
  Head(out, c, sum);
  StrAppendf(out, " %s", DbEntryName(Database.m_vEffect, P(c, 0)).c_str());
}
// Character and screen effects: the run time (doubled back and forth).
template <class List>
void FormatEffectKind(std::string& out, const cEdCommand& c, const List& list) {
  out.clear();
  int entry = P(c, 0), run = P(c, 1);
  // The run time is the entry's first parameter, 0 for an index outside the list; run mode 2
  // doubles it, e.g. 12 becomes 24. The head is written before the entry-0 check, so "なし" still
  // gets the time prefix.
  int16_t time = list.InRange(entry) ? static_cast<int16_t>(list[entry].m_nParam[0]) : 0;
  if (run == 2) time = static_cast<int16_t>(time * 2);
  Head(out, c, time);
  if (entry == 0) {
    StrAppendf(out, " なし");
    return;
  }
  StrAppendf(out, " %s", DbEntryName(list, entry).c_str());
  // Run mode 0 and a loop flag of 0 add nothing.
  if (run != 0) StrAppendf(out, " %s", TableName(RunModeNames, run).c_str());
  if (P(c, 2) != 0) StrAppendf(out, " ループ実行");
}
void FormatCharaEffect(std::string& out, const cEdCommand& c) {
  FormatEffectKind(out, c, Database.m_vCharaEffect);
}
void FormatScrEffect(std::string& out, const cEdCommand& c) {
  FormatEffectKind(out, c, Database.m_vScrEffect);
}
void FormatPicture(std::string& out, const cEdCommand& c) {
  out.clear();
  // Picture 0 clears the picture; any other number takes its mode from parameter 8 and time from
  // parameter 9.
  if (P(c, 0) == 0) {
    HeadText(out, c, "P-0 ◆");
    StrAppendf(out, " ピクチャーの消去");
    return;
  }
  TimedHead(out, c, P(c, 8), P(c, 9));
  StrAppendf(out, " %s", DbEntryName(Database.m_vPicture, P(c, 0)).c_str());
}
void FormatScreenColor(std::string& out, const cEdCommand& c) {
  out.clear();
  // With the flag in parameter 6 the prefix is parameter 5 times the count in parameter 7, e.g. 10
  // × 3 shows 30; without it, parameter 5 alone. When parameter 4 is set, the body is the restore
  // text and no colour is printed.
  Head(out, c, static_cast<int16_t>(P(c, 6) ? P(c, 5) * P(c, 7) : P(c, 5)));
  if (P(c, 4)) {
    StrAppendf(out, " 元に戻す");
    return;
  }
  StrAppendf(out, " R%d G%d B%d %d%%", P(c, 0), P(c, 1), P(c, 2), P(c, 3));
  if (P(c, 6)) StrAppendf(out, " 瞬間表示 × %d", P(c, 7));
}
void FormatChangeBack(std::string& out, const cEdCommand& c) {
  FormatZero(out, c);
  StrAppendf(out, " %d番 を %s", P(c, 0), TableName(BackShowNames, P(c, 1)).c_str());
}
void FormatPlaySound(std::string& out, const cEdCommand& c) {
  FormatZero(out, c);
  StrAppendf(out, " %s", DbEntryName(Database.m_vSound, P(c, 0)).c_str());
}
void FormatPlayBgm(std::string& out, const cEdCommand& c) {
  FormatZero(out, c);
  StrAppendf(out, " %s", DbEntryName(Database.m_vBgm, P(c, 0)).c_str());
}
void FormatRunCode(std::string& out, const cEdCommand& c) {
  FormatZero(out, c);
  StrAppendf(out, " %s", c.m_Text.c_str());
}

CommandTextTable<kCommandKindCount> BuildFlowTable() {
  // The position is the kind number, so entry order must match the kind numbering; entry 0 is
  // null, and entries past the list stay null, giving an empty line through FormatCommandBy.
  return {nullptr,          FormatPlain,     FormatMoveLine,    FormatMoveTimed,   FormatMoveCircle,
          FormatMoveTimed,  FormatMoveTimed, FormatMoveAvoid,   FormatPlain,       FormatTurn,
          FormatJump,       FormatShot,      FormatSword,       FormatSummonBlock, FormatSummonChara,
          FormatSummonItem, FormatFlowOp,    FormatZero,        FormatGameWait,    FormatMessage,
          FormatWarp,       FormatSetTarget, FormatStatusOp,    FormatStatusOp2,   FormatGetItem,
          FormatZero,       FormatAnimeSet,  FormatRunAnime,    FormatRunEffect,   FormatCharaEffect,
          FormatScrEffect,  FormatPicture,   FormatScreenColor, FormatChangeBack,  FormatPlaySound,
          FormatPlayBgm,    FormatRunCode};
}

CommandTextTable<kItemCommandKindCount> BuildItemTable() {
  // The table starts zeroed, so entry 0 and any entry the loop does not reach stay null.
  CommandTextTable<kItemCommandKindCount> table = {};
  table[kItemCmdChangeFlow] = FormatItemFlowChange;
  // Item kind k takes the flow formatter at k + kItemCommandOffset, so the highest item kind plus
  // the offset has to stay inside the flow table.
  for (int k = kItemCmdChangeFlow + 1; k < kItemCommandKindCount; ++k)
    table[k] = BuildFlowTable()[k + kItemCommandOffset];
  return table;
}

}  // namespace

const CommandTextTable<kCommandKindCount> FlowCommandTextTable = BuildFlowTable();
const CommandTextTable<kItemCommandKindCount> ItemCommandTextTable = BuildItemTable();

void AppendCommandPrefix(std::string& out, const cEdCommand& cmd, int16_t value) {
  // Only m_Parallel equal to 1 adds "P-"; any other value prints the bare number.
  StrAppendf(out, cmd.m_Parallel == 1 ? "P-%d" : "%d", value);
}

void AppendCommandValuePrefix(std::string& out, const cEdCommand& cmd, const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  // vsnprintf truncates the text to 255 characters plus the terminator; the result then goes
  // through "%s" so its '%' characters are not read as format again.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  StrAppendf(out, cmd.m_Parallel == 1 ? "P-%s" : "%s", buffer);
}

void AppendCommandName(std::string& out, const cEdCommand& cmd) {
  // The kind is looked up by the item flag and number, so the same number names different kinds in
  // the two lists; an unknown kind prints MissingName.
  const cCommandKind* kind = FindCommandKind(cmd.m_IsItemCommand, cmd.m_Kind);
  StrAppendf(out, " ◆");
  StrAppendf(out, " %s", kind ? kind->m_Name.c_str() : MissingName(cmd.m_Kind).c_str());
}

void AppendCommandSeparator(std::string& out) { StrAppendf(out, " ◆"); }

double CalcMoveTime(int speed, int distance, int unit) {
  // Speed 0 returns 0 instead of dividing by zero. A distance not in dots (unit other than 1) is
  // counted as 16 dots per step, and the speed is in tenths; e.g. speed 20, distance 3, unit 0: 48
  // / 2.0 / 6 = 4.0.
  if (speed == 0) return 0;
  double d = unit == 1 ? distance : distance * 16.0;
  return d / (speed / 10.0) / 6;
}

double CalcCircleTime(int end, int start, int speed) {
  if (speed == 0) return 0;
  // The span is converted to double before the division, so nothing is truncated; e.g. end 90,
  // start 0, speed 15: 90 / 15 × 10 / 6 = 10.0. An end below the start gives a negative time.
  return static_cast<double>(end - start) / speed * 10 / 6;
}

void AppendStatusOperation(std::string& out, const cEdCommand& c) {
  // Left side.
  if (P(c, 0) == 1) {
    // Left side: parameter 0 equal to 1 is a variable, with scope in parameter 1 and number in
    // parameter 2. Otherwise parameter 3 is the object and parameter 4 the item, where item 0
    // means the character variable numbered by parameter 2.
    StrAppendf(out, " 「%s %s」を", EntryNumber(static_cast<int16_t>(P(c, 2)), 3).c_str(),
               VariableName(P(c, 1), P(c, 2)).c_str());
  } else if (P(c, 3) == kObjectSystem) {
    StrAppendf(out, " %s を", StatusItemName(SystemItemTable, P(c, 4)).c_str());
  } else if (P(c, 4) == 0) {
    StrAppendf(out, " %s の 「%s」を", TableName(CharaObjectNames, P(c, 3)).c_str(),
               CharaVarNameOf(P(c, 2)).c_str());
  } else {
    StrAppendf(out, " %s の %s を", TableName(CharaObjectNames, P(c, 3)).c_str(),
               StatusItemName(StatusItemTable, P(c, 4)).c_str());
  }
  StrAppendf(out, " %s", TableName(OperatorNames, P(c, 5)).c_str());
  // Right side.
  switch (P(c, 6)) {
    // Right side by parameter 6: 0 a constant, 1 a random range, 2 an object's item or character
    // variable, 3 a variable; any other value prints MissingName.
    case 0:
      StrAppendf(out, " %d", P(c, 7));
      break;
    case 1:
      StrAppendf(out, " %d～%d", P(c, 8), P(c, 9));
      break;
    case 2:
      if (P(c, 12) == kObjectSystem)
        StrAppendf(out, " %s", StatusItemName(SystemItemTable, P(c, 13)).c_str());
      else if (P(c, 13) == 0)
        StrAppendf(out, " %s の 「%s」", TableName(CharaObjectNames, P(c, 12)).c_str(),
                   CharaVarNameOf(P(c, 11)).c_str());
      else
        StrAppendf(out, " %s の %s", TableName(ObjectNames, P(c, 12)).c_str(),
                   StatusItemName(StatusItemTable, P(c, 13)).c_str());
      break;
    case 3:
      StrAppendf(out, " 「%s %s」", EntryNumber(static_cast<int16_t>(P(c, 11)), 3).c_str(),
                 VariableName(P(c, 10), P(c, 11)).c_str());
      break;
    default:
      StrAppendf(out, " %s", MissingName(P(c, 6)).c_str());
      break;
  }
  // The percent mark follows the right side with no space; "%%" is the printf escape for one '%'.
  if (P(c, 14) != 0) StrAppendf(out, "%%");
}

void FormatItemFlowChange(std::string& out, const cEdCommand& cmd) {
  out.clear();
  // The item flow change has prefix 0 and no body.
  Head(out, cmd, 0);
}
