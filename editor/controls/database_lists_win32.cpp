// The record lists of the database pages and the animation pattern dialog,
// compiled once for their record types. The frame and position lists come
// with their item dialogs (editor/tools/), which name the dialog class.
#include "editor/controls/ctrl_list_win32.h"
#include "editor/data/database_records.h"

template class cCtrlList<cEdAnimeSet>;
template class cCtrlList<cEdAnime>;
template class cCtrlList<cEdAnimeFrame>;
template class cCtrlList<cEdBgm>;
template class cCtrlList<cEdBmpCharaExc>;
template class cCtrlList<cEdEffect>;
template class cCtrlList<cEdCharaEffect>;
template class cCtrlList<cEdPicture>;
template class cCtrlList<cEdScrEffect>;
template class cCtrlList<cEdSound>;
template class cCtrlList<cEdSwordType>;
