// The native build of the picture steps of the project load: no bitmaps
// are made, but every picture the Windows build loads is read with the
// same reader and a failure is reported with the same message, so the
// project load behaves alike in both builds.
#include <cstring>

#include "common/bmp_file.h"
#include "common/msg_box.h"
#include "common/platform.h"
#include "editor/data/editor_globals.h"
#include "editor/data/project_load.h"

namespace {
// The message the bitmap loader shows for a picture it cannot read.
void ReportPicture(const char* name, int result) {
  if (result == BMP_ERR_UNSUPPORTED)
    ErrorBoxf("%s の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。", name);
  else
    ErrorBoxf("%s が読み込めません！", name);
}
}  // namespace

int LoadProjectPictures() {
  for (int slot = 0; slot < kPictureSlotCount; ++slot) {
    const char* name = PictureSlotName(slot);
    const bool optional = slot == kPictureSlotStageBack || slot == kPictureSlotWorldBack;
    if (std::strcmp(name, "E") == 0 || (optional && !name[0])) continue;
    cBmpImage image;
    const int result = BmpLoadFile(name, image);
    if (result == BMP_OK || optional) continue;
    ReportPicture(name, result);
    return 0;
  }
  for (int i = 1; i < Database.m_vBmpCharaExc.Size(); ++i) {
    const std::string& file = Database.m_vBmpCharaExc[i].m_strFile;
    if (file.empty()) continue;
    cBmpImage image;
    if (BmpLoadFile(file.c_str(), image) != BMP_OK) {
      ErrorBoxf("%s の読み込みに失敗！", file.c_str());
      return 0;
    }
  }
  return 1;
}
