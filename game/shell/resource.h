// Resource ids of the Game (game.rc).
#pragma once

// The ranking name dialog.
#define IDD_RANK_NAME 102
#define IDC_RANK_OK 1000
#define IDC_RANK_CANCEL 1001
#define IDC_RANK_NAME 1003
#define IDC_RANK_MARK 1075
