#include "demo/demo_database_window.h"

#include <cstdint>

#include "demo/demo_bitmap.h"
#include "editor/data/data_paths.h"
#include "editor/data/database.h"

namespace {

// A variable-length quantity of a MIDI delta time.
void PutDelta(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[4];
  int n = 0;
  bytes[n++] = value & 0x7F;
  while (value >>= 7) bytes[n++] = static_cast<uint8_t>((value & 0x7F) | 0x80);
  while (n) out.push_back(bytes[--n]);
}
void PutBig(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A figure of 32 x 32 in frame f of four: the arms swing.
void DrawFigure(cDemoCanvas& c, int x, int f) {
  c.FillCircle(x + 16, 8, 6, kSkin);
  c.FillRect(x + 11, 14, 10, 10, kPurple);
  const int swing = (f % 2) ? 4 : -4;
  c.Line(x + 11, 16, x + 5, 20 + swing, kSkin);
  c.Line(x + 20, 16, x + 26, 20 - swing, kSkin);
  c.FillRect(x + 12, 24, 3, 7 - (f == 1 ? 2 : 0), kBrown);
  c.FillRect(x + 17, 24, 3, 7 - (f == 3 ? 2 : 0), kBrown);
}

// A sword sheet of 32 x 48, one whole sword for each position, its grip
// at the end that lies in the hero's hand: at (0, 0) a 32 x 16 sword
// pointing right (left when mirrored) for the front and back positions, at
// (0, 16) a 16 x 32 sword pointing up and at (16, 16) one pointing down.
// The two facings' sheets differ only in the horizontal sword.
cDemoCanvas Blade(bool left) {
  cDemoCanvas c(32, 48);
  // Along the sword from its grip (0) to its tip (31): grip, guard, blade.
  auto sword = [&c](auto put) {
    for (int t = 0; t < 4; ++t) put(t, 7, kBrown), put(t, 8, kBrown);
    for (int k = 3; k <= 12; ++k) put(4, k, kDarkGrey), put(5, k, kDarkGrey);
    for (int t = 6; t < 31; ++t) put(t, 7, kLightGrey), put(t, 8, kGrey);
    put(31, 7, kLightGrey);
  };
  sword([&](int t, int k, uint8_t colour) { c.Set(left ? 31 - t : t, k, colour); });
  sword([&](int t, int k, uint8_t colour) { c.Set(k, 47 - t, colour); });
  sword([&](int t, int k, uint8_t colour) { c.Set(16 + k, 16 + t, colour); });
  return c;
}

template <class List, class Rec>
int AddRecord(const std::string& folder, const char* path, Rec record) {
  List list;
  const std::string file = folder + path;
  if (!LoadDatabaseFile(list, file.c_str())) return 0;
  if (list.empty()) list.push_back(Rec());  // the hidden record 0
  list.push_back(record);
  return SaveDatabaseFile(list, file.c_str());
}

}  // namespace

std::vector<uint8_t> DemoMidiBytes() {
  std::vector<uint8_t> track;
  // Tempo 120 per quarter note, then a piano.
  PutDelta(track, 0);
  track.insert(track.end(), {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});
  PutDelta(track, 0);
  track.insert(track.end(), {0xC0, 0x00});
  const uint8_t tune[] = {60, 64, 67, 72, 67, 64, 60, 55};
  for (uint8_t note : tune) {
    PutDelta(track, 0);
    track.insert(track.end(), {0x90, note, 0x60});
    PutDelta(track, 96);
    track.insert(track.end(), {0x80, note, 0x40});
  }
  PutDelta(track, 0);
  track.insert(track.end(), {0xFF, 0x2F, 0x00});
  std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
  PutBig(out, 6, 4);
  PutBig(out, 0, 2);   // format 0
  PutBig(out, 1, 2);   // one track
  PutBig(out, 96, 2);  // ticks per quarter note
  out.insert(out.end(), {'M', 'T', 'r', 'k'});
  PutBig(out, static_cast<uint32_t>(track.size()), 4);
  out.insert(out.end(), track.begin(), track.end());
  return out;
}

int WriteDatabaseWindowDemo(const std::string& root) {
  const std::string folder = (root.empty() ? std::string(".") : root) + "\\";
  const std::vector<cDemoColor>& palette = DemoPalette();
  cDemoCanvas boss(128, 32);
  for (int f = 0; f < 4; ++f) DrawFigure(boss, 32 * f, f);
  if (!DemoWriteFile(folder + "bmp\\chara_sp\\boss.bmp", boss.BmpBytes(palette))) return 0;
  if (!DemoWriteFile(folder + "bmp\\sword\\sword_l.bmp", Blade(true).BmpBytes(palette))) return 0;
  if (!DemoWriteFile(folder + "bmp\\sword\\sword_r.bmp", Blade(false).BmpBytes(palette))) return 0;
  if (!DemoWriteFile(folder + "bgm\\demo.mid", DemoMidiBytes())) return 0;

  cEdBmpCharaExc own;
  own.m_strName = "boss";
  own.m_bNameFromFile = 1;
  own.m_strFile = "bmp\\chara_sp\\boss.bmp";
  if (!AddRecord<cVector<cEdBmpCharaExc>>(folder, PathBmpCharaExc.c_str(), own)) return 0;
  cEdBgm bgm;
  bgm.m_strName = "demo";
  bgm.m_bNameFromFile = 1;
  bgm.m_strFile = "bgm\\demo.mid";
  if (!AddRecord<cVector<cEdBgm>>(folder, PathBgm.c_str(), bgm)) return 0;

  // The sword type the demo already has gets its bitmaps; each position
  // shows the whole sword of its direction.
  cVector<cEdSwordType> swords;
  const std::string sword_path = folder + PathSwordType;
  if (!LoadDatabaseFile(swords, sword_path.c_str()) || swords.empty()) return 0;
  cEdSwordType& sword = swords[0];
  sword.m_strBmpLeft = "bmp\\sword\\sword_l.bmp";
  sword.m_strBmpRight = "bmp\\sword\\sword_r.bmp";
  for (cEdSwordPos& pos : sword.m_vPos) {
    pos.m_nSrcX = pos.m_nDir == 3 ? 16 : 0;
    pos.m_nSrcY = pos.m_nDir >= 2 ? 16 : 0;
  }
  return SaveDatabaseFile(swords, sword_path.c_str());
}
