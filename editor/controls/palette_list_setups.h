// The eight record lists of the palette data sheets: the appearance
// conditions of the block, character and item pages (list 1044), and the
// flow page's flows (1082), flow conditions (1086), key conditions (1094)
// and flow commands (1095), and the item effect commands (1095 of item
// page 2). All are extended-selection lists with a separator row; the
// flow list alone is numbered and takes InitCommands(108, 115, 1, 1), the
// others carry explicit ids without append, insert and clear, so Ctrl+I
// and "新規挿入" reach their page. The row callbacks are the data sheets'
// (editor/sheets/), so this header is included by the pages only.
#pragma once
#include "editor/controls/named_list_setup.h"
#include "editor/data/command.h"
#include "editor/data/condition.h"
#include "editor/data/flow.h"
#include "editor/sheets/condition_text.h"
#include "editor/sheets/row_texts.h"

enum {
  kIdAppearCondList = 1044,
  kIdFlowList = 1082,
  kIdFlowCondList = 1086,
  kIdKeyCondList = 1094,
  kIdCommandList = 1095,
};

namespace palette_list_detail {
template <class T>
cListSetup<T> Multi(int id, typename cListSetup<T>::tItemText text, int max) {
  cListSetup<T> s;
  s.m_Id = id;
  s.m_bMulti = 1;
  s.m_lpfnItemText = text;
  s.m_nMin = 0;
  s.m_nMax = max;
  s.m_bSeparator = 1;
  return s;
}
template <class T>
void Explicit(cListSetup<T>& s, int table, uint16_t cut, uint16_t copy, uint16_t paste, uint16_t del,
              uint16_t insert, int menu, uint16_t m_cut, uint16_t m_copy, uint16_t m_paste, uint16_t m_del,
              uint16_t m_insert) {
  s.m_AccelTable = table;
  s.m_Menu = menu;
  s.m_bExplicitIds = 1;
  const uint16_t accel[kListSlotCount] = {cut, copy, paste, 0, 0, 0, del};
  const uint16_t popup[kListSlotCount] = {m_cut, m_copy, m_paste, 0, 0, 0, m_del};
  for (int i = 0; i < kListSlotCount; ++i) {
    s.m_AccelIds[i] = accel[i];
    s.m_MenuIds[i] = popup[i];
  }
  s.m_PageInsertAccel = insert;
  s.m_PageInsertMenu = m_insert;
}
}  // namespace palette_list_detail

// Appearance conditions of cBlockDataPage, cCharaBasicPage, cItemBasicPage.
inline cListSetup<cEdCondition> AppearCondListSetup() {
  auto s = palette_list_detail::Multi<cEdCondition>(kIdAppearCondList, FormatCondition, 99);
  palette_list_detail::Explicit(s, 108, 40009, 40001, 40007, 40032, 40033, 115, 40038, 40039, 40040, 40043,
                                40042);
  return s;
}
// The flows of cCharaFlowPage: numbered, at least one, the family's type 1.
inline cListSetup<cEdFlow> FlowListSetup() {
  auto s = palette_list_detail::Multi<cEdFlow>(kIdFlowList, FlowRowText, 999);
  s.m_bNumber = 1;
  s.m_nMin = 1;
  s.m_AccelTable = 108;
  s.m_Menu = 115;
  s.m_nStyle = 1;
  s.m_nType = 1;
  return s;
}
inline cListSetup<cEdCondition> FlowCondListSetup() {
  auto s = palette_list_detail::Multi<cEdCondition>(kIdFlowCondList, FormatCondition, 99);
  palette_list_detail::Explicit(s, 110, 40019, 40012, 40017, 40035, 40034, 116, 40103, 40104, 40105, 40107,
                                40106);
  return s;
}
inline cListSetup<cEdKeyCondition> KeyCondListSetup() {
  auto s = palette_list_detail::Multi<cEdKeyCondition>(kIdKeyCondList, KeyCondRowText, 99);
  palette_list_detail::Explicit(s, 109, 40029, 40022, 40027, 40037, 40036, 117, 40108, 40109, 40110, 40112,
                                40111);
  return s;
}
inline cListSetup<cEdCommand> FlowCmdListSetup() {
  auto s = palette_list_detail::Multi<cEdCommand>(kIdCommandList, CmdRowText, 999);
  palette_list_detail::Explicit(s, 112, 40098, 40091, 40096, 40102, 40101, 177, 40115, 40116, 40117, 40120,
                                40119);
  return s;
}
// The effect commands of cItemEffectPage: the ids of the block page.
inline cListSetup<cEdCommand> ItemCmdListSetup() {
  auto s = palette_list_detail::Multi<cEdCommand>(kIdCommandList, FormatItemCommandRow, 999);
  palette_list_detail::Explicit(s, 108, 40009, 40001, 40007, 40032, 40033, 115, 40038, 40039, 40040, 40043,
                                40042);
  return s;
}
