// cEventDlg: the event dialog (modal 161 "イベント") on one world map event:
// its name and its pages on a working copy, each page field stored into
// the page at once, the enable rules of the event type and the variable
// condition, the face preview, the stage chooser and the renaming of a
// common variable (written to data\GValInfo.dat at once). OK takes an undo
// snapshot of the world map and writes the copy back.
#pragma once
#include <windows.h>

#include <string>

#include "common/ctrl_picture_win32.h"
#include "common/ctrl_text_win32.h"
#include "common/dlg_win32.h"
#include "editor/controls/ctrl_check_win32.h"
#include "editor/controls/ctrl_combo_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"
#include "editor/controls/ctrl_list_win32.h"
#include "editor/controls/edit_request.h"
#include "editor/tools/event_page_list.h"

class cEventDlg : public cDlg {
 public:
  // As the record lists create their request dialogs; request.m_lpEvent is
  // the event edited.
  cEventDlg(WORD resource_id, cWnd* parent, int kind, const cEventEditRequest& request, cWndList* list,
            cCtrl* anchor, int centre);
  ~cEventDlg() override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override;

 private:
  void BuildVarNames();
  void UpdateEnable();
  void Browse();
  void Rename();
  void Ok();

  cEdWorldEvent* m_Src;
  cEdWorldEvent m_Work;
  cEventPageList m_Pages;
  cVector<std::string> m_GraphicNames, m_VarNames;
  cVector<cCtrlGroup<cCtrlText>> m_Texts;
  cVector<cCtrlGroup<cCtrlEditVal<int32_t>>> m_Ints;
  cVector<cCtrlGroup<cCtrlCombo<int32_t>>> m_Combos;
  cVector<cCtrlGroup<cCtrlCheck<int32_t>>> m_Checks;
  cVector<cCtrlGroup<cCtrlList<cEdWorldEventPage>>> m_List;
  cVector<cCtrlGroup<cCtrlPlain>> m_Buttons;
  cCtrlGroup<cCtrlPicture> m_Preview;
};

// The class-wide procedure bound to the one open instance.
INT_PTR CALLBACK EventDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
