// The data sheets' control bindings as data: one constant table per page
// (block page 137, chara pages 140, 200 and 143), one row per control with
// its id, class, bound member, range or name source and inherit group. The
// Win32 pages attach, enable and check their controls by walking these
// tables (sheet_page_win32.h); nothing here includes windows.h, so the
// tables and the enabling rules (sheet_rules.h) are tested natively.
#pragma once
#include <cstdint>
#include <string>

#include "common/containers.h"
#include "editor/data/condition.h"
#include "editor/data/flow.h"
#include "editor/data/palette_entry.h"

// Control classes of a row.
enum eBindKind {
  kBindInherit,  // a "継承→" box bound to one m_bbInherit flag
  kBindCheck,    // a check box bound to a uint8 flag
  kBindCombo,    // a drop-down list: value = row + minimum
  kBindEdit,     // a numeric edit with its up-down
  kBindText,     // a string edit (double-byte aware)
  kBindList,     // the appearance-condition list
  kBindButton,
  kBindStatic,
  kBindPicture,
  kBindCmdList,  // the item command list of the item's effect page
};

// Where a combo's texts come from when they are not a fixed table.
enum eNameSource {
  kNamesFixed,          // m_lpNames
  kNamesInheritSource,  // "継承しない", "コモンパレット", "ステージパレット" by edit mode
  kNamesParent,         // the parent palette of m_InheritKind, entries 1 and up
  kNamesItemSource,     // "なし", "コモンパレット"(, "ステージパレット") by edit mode
  kNamesItemEntry,      // the item palette of m_ItemKind, entries 1 and up
  kNamesAnimeSet,       // every AnimeSet entry
  kNamesCharaEffect,    // "なし", then the CharaEffect entries
  kNamesEffect,         // "なし", then the Effect entries
  // The condition dialogs' lists.
  kNamesCommonVars,     // numbered common-variable names, 001 on
  kNamesStageVars,      // numbered stage-variable names of the open stage
  kNamesObjects,        // object names with the system, by open sheet
  kNamesObjectsNoSystem,
  kNamesLeftValues,     // chara or system values by the left object
  kNamesRightValues,    // the same by the right object
  kNamesLeftVars,       // chara, common or stage variables of the left side
  kNamesRightVars,      // the same for the right side
  kNamesStateEntries,   // status 2 entries by object
  kNamesStates,         // the chosen entry's states
  kNamesSound,          // "なし", then the Sound entries (two-digit numbers)
  kNamesDialog,         // whatever the dialog supplies for the row's id (command dialogs)
};

// The bound member of a row: exactly one pointer is set (none for buttons,
// statics, pictures and inherit boxes), or m_nParam names an element of the
// record's int32 parameter list (a command's m_Params).
template <class Rec>
struct cFieldRef {
  uint8_t Rec::*m_pU8 = nullptr;
  int8_t Rec::*m_pI8 = nullptr;
  int16_t Rec::*m_pI16 = nullptr;
  int32_t Rec::*m_pI32 = nullptr;
  std::string Rec::*m_pStr = nullptr;
  int m_nParam = -1;
  // One element of a member array of three int16 values (a shot block's
  // formation and move parameters), bound like an int16 member.
  int16_t (Rec::*m_pI16Of3)[3] = nullptr;
  int m_nElem = 0;
  // A real: its edit counts m_Min and m_Max in tenths and steps by 0.1.
  double Rec::*m_pF64 = nullptr;
};

template <class Rec>
struct cCtrlBinding {
  int m_Id = 0;
  eBindKind m_Kind = kBindButton;
  cFieldRef<Rec> m_Field;
  int m_Min = 0, m_Max = 0;  // edit range, combo minimum (m_Min), text length (m_Max)
  int m_SpinId = 0;
  const cVector<std::string>* m_lpNames = nullptr;
  eNameSource m_Names = kNamesFixed;
  int m_Group = -1;    // inherit group that governs the control; -1 none
  int m_Flag = -1;     // inherit boxes: the m_bbInherit flag
  int m_bSigned8 = 0;  // a uint8 member shown through a signed 8-bit combo (255 = row 0 at minimum -1)
};

// One page's table.
template <class Rec>
struct cPageBindings {
  int m_DialogId;
  const cCtrlBinding<Rec>* m_lpRows;
  int m_nRows;
  int m_nBoxes;      // inherit boxes of the page
  int m_nFirstFlag;  // the flag of box 0
};

enum { kIdBlockPage = 137, kIdCharaBasicPage = 140, kIdCharaGraphicPage = 200, kIdCharaStatusPage = 143 };
enum { kIdItemBasicPage = 202, kIdItemEffectPage = 203 };
// Controls every page shares.
enum {
  kIdCanvas = 1006,
  kIdStepPrev = 1021,
  kIdStepNext = 1022,
  kIdEntryNo = 1023,
  kIdInheritSource = 1268,
  kIdInheritParent = 1269,
  kIdPreview = 1060,
};

const cPageBindings<cEdBlock>& BlockPageBindings();
const cPageBindings<cEdChara>& CharaBasicBindings();
const cPageBindings<cEdChara>& CharaGraphicBindings();
const cPageBindings<cEdChara>& CharaStatusBindings();
// The item sheet's pages: 202 (flags 0-7) and 203 (flags 8-12).
const cPageBindings<cEdItem>& ItemBasicBindings();
const cPageBindings<cEdItem>& ItemEffectBindings();
// The sound combo of page 203 and the item's graphic-group flag.
enum { kIdItemSound = 1131, kItemGraphicFlag = 4 };

// The condition dialogs (196, 197, 218, 269, 274, 275, 219) by condition
// kind 1..7 (null for any other kind), and the fields of the key condition
// dialog 204 besides its 19 key combos.
const cPageBindings<cEdCondition>* CondDialogBindings(int kind);
const cPageBindings<cEdKeyCondition>& KeyCondBindings();
// The value controls of the flow page (201) bound to the current flow; its
// four lists, buttons and the inherit box are wired by the page.
const cPageBindings<cEdFlow>& FlowPageBindings();
// Controls of every condition dialog.
enum { kIdCondOk = 1000, kIdCondCancel = 1001, kIdCondPicture = 1075 };

// The row with that id, or null.
template <class Rec>
const cCtrlBinding<Rec>* FindBinding(const cPageBindings<Rec>& page, int id) {
  for (int i = 0; i < page.m_nRows; ++i)
    if (page.m_lpRows[i].m_Id == id) return &page.m_lpRows[i];
  return nullptr;
}

// The ids governed by inherit box `box` of the page, in table order.
template <class Rec>
cVector<int> GovernedIds(const cPageBindings<Rec>& page, int box) {
  cVector<int> ids;
  for (int i = 0; i < page.m_nRows; ++i)
    if (page.m_lpRows[i].m_Kind != kBindInherit && page.m_lpRows[i].m_Group == box)
      ids.push_back(page.m_lpRows[i].m_Id);
  return ids;
}

// The id of inherit box `box`, or 0.
template <class Rec>
int InheritBoxId(const cPageBindings<Rec>& page, int box) {
  for (int i = 0; i < page.m_nRows; ++i)
    if (page.m_lpRows[i].m_Kind == kBindInherit && page.m_lpRows[i].m_Group == box)
      return page.m_lpRows[i].m_Id;
  return 0;
}

// The value a row's member holds, as an int (0 for rows without a number).
template <class Rec>
int BoundValue(const cCtrlBinding<Rec>& b, const Rec& r) {
  const cFieldRef<Rec>& f = b.m_Field;
  if (b.m_Kind == kBindInherit) return r.m_bbInherit.InRange(b.m_Flag) ? r.m_bbInherit[b.m_Flag] : 0;
  if (f.m_pU8) return b.m_bSigned8 ? static_cast<int8_t>(r.*f.m_pU8) : r.*f.m_pU8;
  if (f.m_pI8) return r.*f.m_pI8;
  if (f.m_pI16) return r.*f.m_pI16;
  if (f.m_pI32) return r.*f.m_pI32;
  if (f.m_pI16Of3) return (r.*f.m_pI16Of3)[f.m_nElem];
  return 0;
}
