// The one generic routine that turns a binding table (sheet_bindings.h)
// into a dialog's controls: one control group per row in the vector of its
// class, the groups' parameters pointed at a record, registered on the
// dialog, found again by id, and the name-sourced combos refilled. The
// data-sheet pages and the condition dialogs both use it.
#pragma once
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "common/containers.h"
#include "common/ctrl_picture_win32.h"
#include "common/ctrl_text_win32.h"
#include "common/dlg_win32.h"
#include "editor/controls/ctrl_check_win32.h"
#include "editor/controls/ctrl_combo_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"
#include "editor/controls/ctrl_list_win32.h"
#include "editor/sheets/sheet_bindings.h"

// Group vectors of a row's control class.
enum eBoundPlace {
  kPlaceCheck,
  kPlaceComboU8,
  kPlaceComboI8,
  kPlaceComboI16,
  kPlaceEditU8,
  kPlaceEditI8,
  kPlaceEditI16,
  kPlaceEditI32,
  kPlaceText,
  kPlaceList,
  kPlaceButton,
  kPlaceStatic,
  kPlacePicture,
  kPlaceCmdList,
  kPlaceCheckI32,  // int32 members and parameters
  kPlaceComboI32,
  kPlaceEditF64,  // real members, one decimal
};

// Picks the group vector for a row from its binding kind and the member's type flags. A real
// member wins before the kind is looked at. For example, a combo on a uint8_t member with signed8
// set goes to kPlaceComboI8. A combo with none of u8, i8 or i32 set goes to kPlaceComboI16. An
// edit with none of u8, i8 or i16 set goes to kPlaceEditI32, which covers both int32 members and
// parameters.
inline int BoundPlaceOf(eBindKind kind, bool u8, bool i8, bool i16, bool i32, bool signed8, bool f64 = false) {
  if (f64) return kPlaceEditF64;
  switch (kind) {
    case kBindInherit:
      // Inherit rows always edit a single byte, the record's flag, so they share the byte checks.
      return kPlaceCheck;
    case kBindCheck:
      return i32 ? kPlaceCheckI32 : kPlaceCheck;
    case kBindCombo:
      // The order of the tests decides precedence: a byte member comes first, read as int8 when
      // the row says signed8; then int8, int32, and int16 last.
      return u8 ? (signed8 ? kPlaceComboI8 : kPlaceComboU8) : i8 ? kPlaceComboI8 : i32 ? kPlaceComboI32 : kPlaceComboI16;
    case kBindEdit:
      return u8 ? kPlaceEditU8 : i8 ? kPlaceEditI8 : i16 ? kPlaceEditI16 : kPlaceEditI32;
    case kBindText:
      return kPlaceText;
    case kBindList:
      return kPlaceList;
    case kBindButton:
      return kPlaceButton;
    case kBindStatic:
      return kPlaceStatic;
    case kBindPicture:
      return kPlacePicture;
    case kBindCmdList:
      return kPlaceCmdList;
  }
  // A kind missing from the switch lands in the button vector.
  return kPlaceButton;
}

// Holds one vector of control groups per place and maps each table row to one group. The
// constructor sizes the vectors from the table once. Bind can run again to point the same groups
// at another record. Register attaches the groups to a dialog. Find and RefillNamed walk the table
// and use m_RowPlace to reach each row's group. The table is held by reference, so it must outlive
// this object.
template <class Rec>
class cBoundCtrls {
 public:
  template <class C>
  using tGroups = cVector<cCtrlGroup<C>, kGuardDestroyWindow>;
  using tListGroup = cCtrlGroup<cCtrlList<cEdCondition>>;
  // The names a combo row shows when they are not its fixed table.
  using tNames = std::function<const cVector<std::string>*(const cCtrlBinding<Rec>&)>;
  // Binds a condition-list row.
  using tListBind = std::function<void(tListGroup&)>;
  // Binds an item command list row.
  using tCmdListGroup = cCtrlGroup<cCtrlList<cEdCommand>>;
  using tCmdListBind = std::function<void(tCmdListGroup&)>;

  // Build runs here, before any Bind, so every group exists, at its final index, by the time
  // parameters are set.
  explicit cBoundCtrls(const cPageBindings<Rec>& table) : m_Table(table) { Build(); }

  // Points every group's parameters at the record's members.
  void Bind(Rec& work, const tNames& names, const tListBind& list_bind, const tCmdListBind& cmd_list_bind = nullptr) {
    // Row i of the table and m_RowPlace[i] always match, because Build pushed exactly one entry
    // per row in table order.
    for (int i = 0; i < m_Table.m_nRows; ++i) {
      const cCtrlBinding<Rec>& b = m_Table.m_lpRows[i];
      const cFieldRef<Rec>& f = b.m_Field;
      const int at = m_RowPlace[i].second;
      const cVector<std::string>* n = b.m_lpNames;
      // A callback overrides the row's own name vector only when the row's names are not fixed. A
      // null callback keeps b.m_lpNames.
      if (b.m_Names != kNamesFixed && names) n = names(b);
      switch (m_RowPlace[i].first) {
        case kPlaceCheck: {
          // An inherit row gets the record's flag byte, or null if the record type has no inherit
          // flags or the index is out of range. Otherwise an int8 member is viewed as a byte,
          // since the check group stores uint8_t.
          uint8_t* data = b.m_Kind == kBindInherit ? InheritFlag(&work, b.m_Flag)
                          : f.m_pI8                 ? reinterpret_cast<uint8_t*>(&(work.*f.m_pI8))
                                                    : &(work.*f.m_pU8);
          m_Checks[at].m_Param.Set(b.m_Id, data);
          break;
        }
        case kPlaceComboU8:
          m_CombosU8[at].m_Param.Set(b.m_Id, &(work.*f.m_pU8), n, b.m_Min);
          break;
        case kPlaceComboI8: {
          // This place is also reached from a uint8_t member with signed8 set, so that byte is
          // reinterpreted as int8_t.
          int8_t* data = f.m_pU8 ? reinterpret_cast<int8_t*>(&(work.*f.m_pU8)) : &(work.*f.m_pI8);
          m_CombosI8[at].m_Param.Set(b.m_Id, data, n, b.m_Min);
          break;
        }
        case kPlaceComboI16:
          m_CombosI16[at].m_Param.Set(b.m_Id, Int16Of(work, f), n, b.m_Min);
          break;
        case kPlaceCheckI32:
          m_ChecksI32[at].m_Param.Set(b.m_Id, Int32Of(work, f));
          break;
        case kPlaceComboI32:
          m_CombosI32[at].m_Param.Set(b.m_Id, Int32Of(work, f), n, b.m_Min);
          break;
        case kPlaceEditU8:
          SetEdit(m_EditsU8[at].m_Param, b, &(work.*f.m_pU8));
          break;
        case kPlaceEditI8:
          SetEdit(m_EditsI8[at].m_Param, b, &(work.*f.m_pI8));
          break;
        case kPlaceEditI16:
          SetEdit(m_EditsI16[at].m_Param, b, Int16Of(work, f));
          break;
        case kPlaceEditF64:
          // The table stores real limits in tenths. For example, m_Min 5 and m_Max 1000 give a
          // range of 0.5 to 100.0 with a 0.1 step.
          m_EditsF64[at].m_Param.Set(b.m_Id, &(work.*f.m_pF64), b.m_Min / 10.0, b.m_Max / 10.0, b.m_SpinId, 0.1);
          break;
        case kPlaceEditI32:
          SetEdit(m_EditsI32[at].m_Param, b, Int32Of(work, f));
          break;
        case kPlaceText:
          // The limit passed is one more than the row's m_Max; for example, m_Max 20 passes 21.
          m_Texts[at].m_Param.Set(b.m_Id, &(work.*f.m_pStr), b.m_Max + 1, 1);
          break;
        case kPlaceList:
          // List rows are bound only by the caller's callback. With a null callback their group
          // keeps whatever parameters it had.
          if (list_bind) list_bind(m_Lists[at]);
          break;
        case kPlaceButton:
          m_Buttons[at].m_Param.Set(b.m_Id);
          break;
        case kPlaceStatic:
          m_Statics[at].m_Param.Set(b.m_Id);
          break;
        case kPlacePicture:
          // Pictures are always set to 32 by 32.
          m_Pictures[at].m_Param.Set(b.m_Id, 32, 32);
          break;
        case kPlaceCmdList:
          if (cmd_list_bind) cmd_list_bind(m_CmdLists[at]);
          break;
      }
    }
  }

  // Attaches every group to the dialog and appends it to its child list.
  void Register(cDlg& dlg) {
    dlg.RegisterCtrlGroups(m_Checks);
    dlg.RegisterCtrlGroups(m_CombosU8);
    dlg.RegisterCtrlGroups(m_CombosI8);
    dlg.RegisterCtrlGroups(m_CombosI16);
    dlg.RegisterCtrlGroups(m_EditsU8);
    dlg.RegisterCtrlGroups(m_EditsI8);
    dlg.RegisterCtrlGroups(m_EditsI16);
    dlg.RegisterCtrlGroups(m_EditsI32);
    dlg.RegisterCtrlGroups(m_Texts);
    dlg.RegisterCtrlGroups(m_Lists);
    dlg.RegisterCtrlGroups(m_Buttons);
    dlg.RegisterCtrlGroups(m_Statics);
    dlg.RegisterCtrlGroups(m_Pictures);
    dlg.RegisterCtrlGroups(m_CmdLists);
    dlg.RegisterCtrlGroups(m_ChecksI32);
    dlg.RegisterCtrlGroups(m_CombosI32);
    dlg.RegisterCtrlGroups(m_EditsF64);
  }

  // The control of the row with that id, or null.
  cCtrl* Find(int id) {
    // This is a linear scan. If two rows share an id, the first row's control is returned.
    for (int i = 0; i < m_Table.m_nRows; ++i) {
      if (m_Table.m_lpRows[i].m_Id != id) continue;
      const int at = m_RowPlace[i].second;
      switch (m_RowPlace[i].first) {
        case kPlaceCheck:
          return &m_Checks[at].m_Ctrl;
        case kPlaceComboU8:
          return &m_CombosU8[at].m_Ctrl;
        case kPlaceComboI8:
          return &m_CombosI8[at].m_Ctrl;
        case kPlaceComboI16:
          return &m_CombosI16[at].m_Ctrl;
        case kPlaceEditU8:
          return &m_EditsU8[at].m_Ctrl;
        case kPlaceEditI8:
          return &m_EditsI8[at].m_Ctrl;
        case kPlaceEditI16:
          return &m_EditsI16[at].m_Ctrl;
        case kPlaceEditI32:
          return &m_EditsI32[at].m_Ctrl;
        case kPlaceText:
          return &m_Texts[at].m_Ctrl;
        case kPlaceList:
          return &m_Lists[at].m_Ctrl;
        case kPlaceButton:
          return &m_Buttons[at].m_Ctrl;
        case kPlaceStatic:
          return &m_Statics[at].m_Ctrl;
        case kPlacePicture:
          return &m_Pictures[at].m_Ctrl;
        case kPlaceCmdList:
          return &m_CmdLists[at].m_Ctrl;
        case kPlaceCheckI32:
          return &m_ChecksI32[at].m_Ctrl;
        case kPlaceComboI32:
          return &m_CombosI32[at].m_Ctrl;
        case kPlaceEditF64:
          return &m_EditsF64[at].m_Ctrl;
      }
    }
    // Reached when no row carries the id, so callers must check for null.
    return nullptr;
  }

  // The combos whose names are not fixed are filled again from their
  // (changed) name vectors; the ids listed in only (all when empty).
  void RefillNamed(const cVector<int>& only = {}) {
    for (int i = 0; i < m_Table.m_nRows; ++i) {
      const cCtrlBinding<Rec>& b = m_Table.m_lpRows[i];
      if (b.m_Kind != kBindCombo || b.m_Names == kNamesFixed) continue;
      // An empty list refills every such combo. Otherwise rows whose id is not in it are skipped.
      if (!only.empty() && std::find(only.begin(), only.end(), b.m_Id) == only.end()) continue;
      const int at = m_RowPlace[i].second;
      switch (m_RowPlace[i].first) {
        case kPlaceComboU8:
          m_CombosU8[at].m_Ctrl.SetItemsVec(m_CombosU8[at].m_Param.m_lpStrings);
          break;
        case kPlaceComboI8:
          m_CombosI8[at].m_Ctrl.SetItemsVec(m_CombosI8[at].m_Param.m_lpStrings);
          break;
        case kPlaceComboI16:
          m_CombosI16[at].m_Ctrl.SetItemsVec(m_CombosI16[at].m_Param.m_lpStrings);
          break;
        case kPlaceComboI32:
          m_CombosI32[at].m_Ctrl.SetItemsVec(m_CombosI32[at].m_Param.m_lpStrings);
          break;
      }
    }
  }

  const cPageBindings<Rec>& m_Table;
  tGroups<cCtrlCheck<uint8_t>> m_Checks;
  tGroups<cCtrlCombo<uint8_t>> m_CombosU8;
  tGroups<cCtrlCombo<int8_t>> m_CombosI8;
  tGroups<cCtrlCombo<int16_t>> m_CombosI16;
  tGroups<cCtrlEditVal<uint8_t>> m_EditsU8;
  tGroups<cCtrlEditVal<int8_t>> m_EditsI8;
  tGroups<cCtrlEditVal<int16_t>> m_EditsI16;
  tGroups<cCtrlEditVal<int32_t>> m_EditsI32;
  tGroups<cCtrlText> m_Texts;
  tGroups<cCtrlList<cEdCondition>> m_Lists;
  tGroups<cCtrlPlain> m_Buttons;
  tGroups<cCtrlStatic> m_Statics;
  tGroups<cCtrlPicture> m_Pictures;
  tGroups<cCtrlList<cEdCommand>> m_CmdLists;
  tGroups<cCtrlCheck<int32_t>> m_ChecksI32;
  tGroups<cCtrlCombo<int32_t>> m_CombosI32;
  tGroups<cCtrlEditVal<double>> m_EditsF64;
  // Which group vector and place each table row went to.
  cVector<std::pair<int, int>> m_RowPlace;

 private:
  // Records, for each row, its place and its index within that vector. For example, rows check,
  // int16 edit, check give (kPlaceCheck,0), (kPlaceEditI16,0), (kPlaceCheck,1).
  void Build() {
    for (int i = 0; i < m_Table.m_nRows; ++i) {
      const cCtrlBinding<Rec>& b = m_Table.m_lpRows[i];
      const cFieldRef<Rec>& f = b.m_Field;
      // The i16 flag covers both a plain int16 member and an element of an int16 array. The i32
      // flag covers an int32 member or any parameter index of zero or more.
      const int place =
          BoundPlaceOf(b.m_Kind, f.m_pU8 != nullptr, f.m_pI8 != nullptr, f.m_pI16 != nullptr || f.m_pI16Of3 != nullptr,
                       f.m_pI32 != nullptr || f.m_nParam >= 0, b.m_bSigned8, f.m_pF64 != nullptr);
      m_RowPlace.push_back({place, Append(place)});
    }
  }
  // kPlacePicture has no case of its own and is handled by the default branch.
  int Append(int place) {
    switch (place) {
      case kPlaceCheck:
        return Grow(m_Checks);
      case kPlaceComboU8:
        return Grow(m_CombosU8);
      case kPlaceComboI8:
        return Grow(m_CombosI8);
      case kPlaceComboI16:
        return Grow(m_CombosI16);
      case kPlaceEditU8:
        return Grow(m_EditsU8);
      case kPlaceEditI8:
        return Grow(m_EditsI8);
      case kPlaceEditI16:
        return Grow(m_EditsI16);
      case kPlaceEditI32:
        return Grow(m_EditsI32);
      case kPlaceText:
        return Grow(m_Texts);
      case kPlaceList:
        return Grow(m_Lists);
      case kPlaceButton:
        return Grow(m_Buttons);
      case kPlaceStatic:
        return Grow(m_Statics);
      case kPlaceCmdList:
        return Grow(m_CmdLists);
      case kPlaceCheckI32:
        return Grow(m_ChecksI32);
      case kPlaceComboI32:
        return Grow(m_CombosI32);
      case kPlaceEditF64:
        return Grow(m_EditsF64);
      default:
        return Grow(m_Pictures);
    }
  }
  template <class G>
  static int Grow(G& groups) {
    groups.emplace_back();
    return groups.Size() - 1;
  }
  template <class T>
  static void SetEdit(cCtrlEditValParam<T>& p, const cCtrlBinding<Rec>& b, T* data) {
    // The row's limits are cast to the member's type before they reach the edit.
    p.Set(b.m_Id, data, static_cast<T>(b.m_Min), static_cast<T>(b.m_Max), b.m_SpinId);
  }
  // An int16 member, or the element of an int16 array the row names.
  static int16_t* Int16Of(Rec& work, const cFieldRef<Rec>& f) {
    // The array element takes precedence over a plain member. The result is null when the row
    // names neither.
    if (f.m_pI16Of3) return &(work.*f.m_pI16Of3)[f.m_nElem];
    return f.m_pI16 ? &(work.*f.m_pI16) : nullptr;
  }
  // An int32 member, or the parameter the row names (null when the record's
  // list is shorter: the tables are checked against the kinds' counts).
  static int32_t* Int32Of(Rec& work, const cFieldRef<Rec>& f) {
    // A parameter index takes precedence over an int32 member.
    if (f.m_nParam >= 0) return ParamAt(&work, f.m_nParam);
    return f.m_pI32 ? &(work.*f.m_pI32) : nullptr;
  }
  template <class R>
  static auto ParamAt(R* work, int i) -> decltype(&work->m_Params[0]) {
    return work->m_Params.InRange(i) ? &work->m_Params[i] : nullptr;
  }
  static int32_t* ParamAt(const void*, int) { return nullptr; }
  // Records with inherit flags give the flag's byte; others have none.
  template <class R>
  static auto InheritFlag(R* work, int flag) -> decltype(&work->m_bbInherit[0]) {
    return work->m_bbInherit.InRange(flag) ? &work->m_bbInherit[flag] : nullptr;
  }
  static uint8_t* InheritFlag(const void*, int) { return nullptr; }
};
