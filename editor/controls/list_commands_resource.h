// Resource ids of the record lists' accelerator tables and popup menus
// (list_commands.rc); the command ids they carry are in list_command_ids.cpp.
#pragma once

#define IDR_LIST_ACCEL_T1_S0 105
#define IDR_LIST_ACCEL_T2_S0 106
#define IDR_LIST_ACCEL_T3_S0 107
#define IDR_LIST_ACCEL_T1_S1 108
#define IDR_LIST_ACCEL_T3_S1 109
#define IDR_LIST_ACCEL_T2_S1 110
#define IDR_LIST_ACCEL_T4_S0 111
#define IDR_LIST_ACCEL_T4_S1 112

#define IDR_LIST_MENU_T1_S0 112
#define IDR_LIST_MENU_T2_S0 113
#define IDR_LIST_MENU_T3_S0 114
#define IDR_LIST_MENU_T1_S1 115
#define IDR_LIST_MENU_T2_S1 116
#define IDR_LIST_MENU_T3_S1 117
#define IDR_LIST_MENU_T4_S0 176
#define IDR_LIST_MENU_T4_S1 177
