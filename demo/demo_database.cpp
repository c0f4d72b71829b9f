#include "demo/demo_database.h"

#include "common/platform.h"
#include "demo/demo_bitmap.h"
#include "editor/data/data_paths.h"
#include "editor/data/database.h"

namespace {
// The showcase character's picture: a purple board of 160 x 80 with a
// white and a yellow frame and "SHOWCASE PICTURE" in white.
bool WriteShowcasePicture(const std::string& root) {
  cDemoCanvas c(160, 80, kPurple);
  c.FrameRect(0, 0, 160, 80, kWhite);
  c.FrameRect(4, 4, 152, 72, kYellow);
  const struct {
    int y;
    const char* text;
  } lines[] = {{18, "SHOWCASE"}, {44, "PICTURE"}};
  for (const auto& line : lines)
    c.Text((160 - cDemoCanvas::TextWidth(line.text, 2)) / 2, line.y, line.text, kWhite, 2);
  SysMakeFolder((root + "/bmp").c_str());
  SysMakeFolder((root + "/bmp/picture").c_str());
  return DemoWriteFile(root + "/bmp/picture/Showcase.bmp", c.BmpBytes(DemoPalette()));
}
}  // namespace

int WriteDemoDatabase(const std::string& root) {
  const std::string base = root.empty() ? std::string(".") : root;
  const std::string folder = base + "\\";
  cEdDatabase db;
  // Picture 1, which the showcase character's flow shows.
  if (!WriteShowcasePicture(base)) return 0;
  cEdPicture& showcase = db.m_vPicture[1];
  showcase.m_strName = "見本";
  showcase.m_strFile = kDemoShowcasePicture;
  // Effect 0 is the list's hidden none entry; effect 1 is the explosion.
  cEdEffect& blast = db.m_vEffect[1];
  blast.m_strName = "爆発";
  const int frames[][2] = {{0, 2}, {1, 2}, {2, 2}, {3, 4}};
  blast.m_vFrames.clear();
  for (const auto& f : frames) {
    cEdEffectFrame frame;
    frame.m_nFrame = f[0];
    frame.m_nTime = f[1];
    blast.m_vFrames.push_back(frame);
  }
  // Effect 2 has no frames yet, as an effect the page has just added.
  cEdEffect smoke;
  smoke.m_strName = "煙";
  db.m_vEffect.push_back(smoke);
  // A swing: front, behind (not mirrored when facing right), up, down. Each
  // sits at the hero's side with its grip in the hero's hand: the front one
  // reaches 8 dots into the hero's 32-dot picture, the behind one touches
  // its far side, and the up and down ones stand 8 dots ahead of its middle
  // and reach 16 dots into it (a mirrored offset moves toward the back).
  cEdSwordType& sword = db.m_vSwordType[0];
  sword.m_strName = "ソード";
  struct {
    int dir, x, y, flip_x, w, h, time;
  } const positions[] = {{0, 8, 0, 1, 32, 16, 2},
                         {1, 0, 0, 0, 32, 16, 2},
                         {2, -8, 16, 1, 16, 32, 3},
                         {3, -8, -16, 1, 16, 32, 3}};
  sword.m_vPos.clear();
  for (const auto& p : positions) {
    cEdSwordPos pos;
    pos.m_nDir = p.dir, pos.m_nOfsX = p.x, pos.m_nOfsY = p.y, pos.m_bFlipX = p.flip_x;
    pos.m_nWidth = p.w, pos.m_nHeight = p.h, pos.m_nTime = p.time;
    sword.m_vPos.push_back(pos);
  }
  const int effects = SaveDatabaseFile(db.m_vEffect, (folder + PathEffect).c_str());
  const int swords = SaveDatabaseFile(db.m_vSwordType, (folder + PathSwordType).c_str());
  const int pictures = SaveDatabaseFile(db.m_vPicture, (folder + PathPicture).c_str());
  return effects && swords && pictures;
}
