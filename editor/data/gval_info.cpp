/*
 * Defines the variable-name record, which has one string field, and the list's write and read;
 * each returns DatClose's result once the file has opened.
 */
#include "editor/data/gval_info.h"

cEdValInfo::cEdValInfo() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdValInfo::RegisterFields(int) {
  ClearFields();
  AddString(&m_strName);
}

int SaveValInfoList(cVector<cEdValInfo>& list, const char* path) {
  FILE* fp = DatOpenWrite(path);
  if (!fp) return 0;
  DatWriteRecordList(fp, list);
  return DatClose(fp);
}

int LoadValInfoList(cVector<cEdValInfo>& list, const char* path) {
  FILE* fp = DatOpenRead(path);
  if (!fp) return 0;
  DatReadRecordListExact(fp, list);  // cRecord::Read strips CR when DatStripCR is set
  return DatClose(fp);
}
