// Template ids of the data sheets' pages, the character group window and
// the graphic picker (data_sheets.rc).
#pragma once

#define IDD_BLOCK_DATA 137
#define IDD_CHARA_BASIC 140
#define IDD_CHARA_STATUS 143
#define IDD_CHARA_GRAPHIC 200
#define IDD_CHARA_GROUP 271
#define IDD_GRAPHIC_PICKER 276
