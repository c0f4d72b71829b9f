// The record with no fields (the Editor's NullRecord).
#include "editor/data/editor_globals.h"

cEdNullRecord::cEdNullRecord() {
  RegisterOnce(kDataVersion);
  Reset();
}
