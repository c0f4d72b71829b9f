// Resource ids of the framework test program.
#pragma once

// Ids fall into separate numeric ranges by prefix (100s, 110s, 1000s, 40000s), and every value
// defined here is distinct.
#define IDR_MAINMENU 100
#define IDR_MAINACCEL 101
#define IDR_DLGACCEL 102

#define IDD_MODAL 110
#define IDD_MODELESS 111
#define IDD_PAGE1 112
#define IDD_PAGE2 113

#define IDC_NAME 1001
#define IDC_MEMO 1002
#define IDC_INFO 1003
#define IDC_CANVAS 1006
#define IDC_HSCROLL 1008
#define IDC_VSCROLL 1009
#define IDC_PAGE_EDIT 1020
#define IDC_PAGE_CHECK 1021

// Command ids start at 40001, well above the 1000s used by the controls.
#define IDM_MODAL 40001
#define IDM_MODELESS 40002
#define IDM_SHEET 40003
#define IDM_EXIT 40004
#define IDM_DLG_PING 40010
