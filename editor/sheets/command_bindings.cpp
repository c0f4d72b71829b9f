#include "editor/sheets/command_bindings.h"

void EnsureCommandBlocks(cEdCommand& cmd, const cCommandDlgTables& tables) {
  if (tables.m_pMove && !cmd.m_Move) cmd.m_Move.Create();
  if (tables.m_pShot && !cmd.m_Shot) cmd.m_Shot.Create();
}

int ParamRowOutside(const cPageBindings<cEdCommand>& page, int count) {
  for (int i = 0; i < page.m_nRows; ++i)
    if (page.m_lpRows[i].m_Field.m_nParam >= count) return page.m_lpRows[i].m_Id;
  return 0;
}
