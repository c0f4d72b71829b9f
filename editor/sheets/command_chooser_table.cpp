#include "editor/sheets/command_chooser_table.h"

namespace {

// Parameter dialogs of kinds 1..36.
const uint16_t kDialogs[kCommandKindCount] = {0,   207, 208, 259, 260, 261, 214, 262, 273, 263,
                                              243, 209, 224, 258, 256, 257, 225, 245, 244, 239,
                                              264, 265, 215, 266, 268, 232, 230, 227, 234, 213,
                                              231, 233, 238, 240, 228, 229, 252};

// Buttons 1267.. with no 1299: kinds 1..32 on 1267..1298, kinds 33..36 and
// the spare rows on 1300..1312.
uint16_t ButtonOfRow(int row) {
  if (row <= 0 || row >= kCmdChooserRows) return 0;
  return static_cast<uint16_t>(row <= 32 ? 1266 + row : 1267 + row);
}

struct cTable {
  cCmdEntry rows[kCmdChooserRows];
  cTable() {
    rows[0] = {0, 0, 0, 0};
    for (int r = 1; r < kCmdChooserRows; ++r) {
      const int used = r < kCmdChooserFirstSpare;
      rows[r] = {ButtonOfRow(r), static_cast<uint16_t>(used ? kDialogs[r] : 0), 0, used};
    }
  }
};
const cTable kTable;

}  // namespace

const cCmdEntry& CommandChooserRow(int row) {
  return kTable.rows[row >= 0 && row < kCmdChooserRows ? row : 0];
}

int CommandKindOfButton(int button_id) {
  for (int r = 1; r < kCmdChooserFirstSpare; ++r)
    if (kTable.rows[r].m_nCtrlId == button_id) return r;
  return -1;
}

cDluRect CommandButtonRect(int row) {
  const int id = ButtonOfRow(row);
  if (id == 0) return {0, 0, 0, 0};
  // The last three spare buttons stand narrow at the right edge.
  if (id >= 1310) return {237, 10 + 22 * (id - 1310), 7, 20};
  // Three columns of 15 rows, one line per row.
  const int column = (row - 1) / 15, line = (row - 1) % 15;
  return {15 + 75 * column, 10 + 18 * line, 70, 17};
}

void FitCommandParams(cEdCommand& cmd) {
  const cCommandKind* kind = FindCommandKind(cmd.m_IsItemCommand, cmd.m_Kind);
  if (!kind) return;
  cmd.m_Params.resize(kind->m_ParamCount, 0);
}
