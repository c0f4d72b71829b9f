// Ids of the record-list test dialogs (list_test.rc).
#pragma once

#define IDD_LIST_MULTI 3001
#define IDD_LIST_SINGLE 3002
#define IDD_LIST_ITEM 3003
#define IDD_LIST_BOX 3004

#define IDC_LIST_MULTI 3101
#define IDC_LIST_EDIT 3102
#define IDC_LIST_SINGLE 3103
#define IDC_LIST_SINGLE_EDIT 3104
#define IDC_ITEM_NAME 3105
#define IDC_LIST_EXT_BOX 3106
#define IDC_LIST_ONE_BOX 3107
