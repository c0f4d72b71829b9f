// The graphic picker (dialog 276 "グラフィック"): one 256 x 480 sheet of the
// composite palette pictures; the cell under the mouse is framed and a
// left click picks it. The close box and Escape close it without a pick.
#pragma once
#include <windows.h>

#include <cstdint>

#include "common/dlg_win32.h"

// The picture slots of the five picker sheets: blocks, the first frame of
// each chara column, items, shots, marks.
enum { kPickerFirstSlot = 27 };

class cGraphicPickerDlg : public cDlg {
 public:
  // Modal over parent, centred on anchor; picks into *cell from sheet 0-4.
  cGraphicPickerDlg(int16_t* cell, int sheet, cWnd* parent, HWND anchor);
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override;

  int m_nCell = 0;  // the cell under the mouse at the last paint
  int16_t* m_lpCell;
  int m_nSheet;
  POINT m_Mouse = {0, 0};
};

// Runs the picker: 1 when a cell was clicked (*cell then holds it), 0 when
// the picker was closed (*cell unchanged).
int PickGraphicCell(int16_t* cell, int sheet, cWnd* parent, HWND anchor);
// The sheet of a data page's graphic kind; kind 4 (own bitmap) has none
// and answers 0 at once.
int PickGraphicByKind(int16_t* cell, int kind, cWnd* parent, HWND anchor);
