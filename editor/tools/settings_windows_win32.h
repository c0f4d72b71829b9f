// Opening the project options, the system settings and the bitmap
// conversion tool, as the stage editor's commands 40062, 40122 and 40061
// do; and the default-entry data sheets that the project options open.
#pragma once
#include <windows.h>

class cDlg;
class cWnd;
class cWndList;
class cPrjOptionSheet;
class cSystemSheet;

// The open sheets (null while closed); the window list clears them when
// it deletes a closed sheet.
extern cPrjOptionSheet* PrjOptionSheet;
extern cSystemSheet* SystemSheet;

// Opens the sheet owned by owner, or brings an open one to the front; the
// sheet, or null when it could not be opened.
cPrjOptionSheet* OpenPrjOptionSheet(cWnd* owner, cWndList* list);
cSystemSheet* OpenSystemSheet(cWnd* owner, cWndList* list);
// Runs the conversion tool modally with the others-flags; its result.
INT_PTR RunBmpConvertDlg(cWnd* owner, cWndList* list, int flags);

// Buttons 1430-1432 of the project options: opens the data sheet of the
// kind (0 block, 1 chara, 2 item) on the project's default entry in edit
// mode 3, owned by the page.
void OpenDefaultEntrySheet(cDlg* page, int kind);
// Deletes the default-entry sheets the project options opened.
void CloseDefaultEntrySheets();

// Connects the stage editor's commands to these windows (at start-up).
void ConnectSettingsWindows();
