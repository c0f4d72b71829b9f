/*
 * Prepares a command for a bound dialog and holds the command-field row groups that several
 * dialogs join into their tables.
 */
#include "editor/sheets/command_bindings.h"

void EnsureCommandBlocks(cEdCommand& cmd, const cCommandDlgTables& tables) {
  // Existing blocks stay untouched; only a bound block that is absent gets a default one.
  if (tables.m_pMove && !cmd.m_Move) cmd.m_Move.Create();
  if (tables.m_pShot && !cmd.m_Shot) cmd.m_Shot.Create();
}

int ParamRowOutside(const cPageBindings<cEdCommand>& page, int count) {
  // Rows are checked in table order, so with count 3 the first row reading parameter 3 or higher
  // is the one reported.
  for (int i = 0; i < page.m_nRows; ++i)
    if (page.m_lpRows[i].m_Field.m_nParam >= count) return page.m_lpRows[i].m_Id;
  return 0;
}

const tBindRows<cEdCommand>& CmdTimeRows() {
  // The time edit accepts 1..9999 and the clone time -500..500, each naming a partner control
  // after its range.
  static const tBindRows<cEdCommand> rows = {
      {1117, kBindCheck, {.m_pU8 = &cEdCommand::m_Parallel}},
      {1113, kBindEdit, {.m_pI16 = &cEdCommand::m_Time}, 1, 9999, 1114},
      {1115, kBindEdit, {.m_pI16 = &cEdCommand::m_CloneTime}, -500, 500, 1116},
  };
  return rows;
}

const tBindRows<cEdCommand>& CmdAnimeRows() {
  static const tBindRows<cEdCommand> rows = {
      {1263, kBindCombo, {.m_pI16 = &cEdCommand::m_Anime}, 0, 0, 0, nullptr, kNamesDialog},
  };
  return rows;
}

const tBindRows<cEdCommand>& CmdSoundRows() {
  static const tBindRows<cEdCommand> rows = {
      {1131, kBindCombo, {.m_pI16 = &cEdCommand::m_Sound}, 0, 0, 0, nullptr, kNamesDialog},
  };
  return rows;
}

const tBindRows<cEdCommand>& CmdMuteRows() {
  static const tBindRows<cEdCommand> rows = {
      {1435, kBindCheck, {.m_pU8 = &cEdCommand::m_OnScreenSound}},
  };
  return rows;
}
