// Ids of the palette record lists' test dialogs (palette_lists_test.rc);
// the controls carry the Editor's ids.
#pragma once

#define IDD_PAL_LISTS 3201
#define IDD_PAL_ITEM 3202
#define IDD_PAL_FILES 3203
