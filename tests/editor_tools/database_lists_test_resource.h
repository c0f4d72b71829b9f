// Ids of the database lists' test dialog (database_lists_test.rc); the
// lists and buttons carry the ids of the effect and sword-type pages.
#pragma once

#define IDD_DB_LISTS_TEST 3201

#define IDC_EFFECT_LIST 1158
#define IDC_FRAME_LIST 1206
#define IDC_FRAME_INSERT 1227
#define IDC_FRAME_EDIT 1228
#define IDC_FRAME_DELETE 1229
#define IDC_SWORD_LIST 1207
#define IDC_POS_LIST 1215
#define IDC_POS_INSERT 1214
#define IDC_POS_EDIT 1212
#define IDC_POS_DELETE 1213
