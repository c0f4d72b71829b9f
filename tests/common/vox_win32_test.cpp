// Our Vox.dll, the cVox link to it and the music player on top: an Ogg file
// made at build time (vox_test.ogg beside this program) loads, plays, stops
// and repeats as often as asked; without the library the player reports as
// it must.
#include "common/vox_win32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/bgm_win32.h"
#include "common/log.h"
#include "common/platform.h"
#include "tests/support/test_support.h"

namespace {

// Returns the folder of the running program with its trailing separator, so vox_test.ogg is found
// beside the executable whatever the current directory is; GetModuleFileNameA with a null module
// gives the program's own path.
std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s = path;
  return s.substr(0, s.find_last_of("\\/") + 1);
}

// Waits (bounded) until the player has played to its end.
bool WaitForEnd(cVoxPlayer* player, int limit_ms) {
  // Checks every 10 ms, so a limit of 5000 allows about 500 checks; false means the player was
  // still playing when time ran out, which the callers turn into a failed assertion.
  for (int waited = 0; waited < limit_ms; waited += 10) {
    if (!player->IsPlaying()) return true;
    Sleep(10);
  }
  return false;
}

// Every test gets a bgm folder with three files made from the build-time Ogg: the whole file, its
// first third, and seven bytes of text that are not Ogg.
class VoxTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    // Message boxes are answered with OK at once, so a failing initialisation does not block and
    // its box can be read back through SysRecordedMessages.
    SysSetMessageBoxAnswer(SYS_IDOK);
    // Turns the error log on into EC_Editor.txt, whose last line MissingLibrary checks.
    EcLogInit(1, "EC_Editor.txt");
    std::vector<uint8_t> ogg = ReadFileBytes(ProgramFolder() + "vox_test.ogg");
    // GTEST_SKIP returns from SetUp, so the files below are never written; BgmPlayerTest checks
    // IsSkipped for the same reason.
    if (ogg.empty()) GTEST_SKIP() << "vox_test.ogg was not made (sox missing)";
    MakeFolders("bgm");
    WriteFileBytes("bgm\\Title.ogg", ogg);
    // Keeps the first third of the bytes, e.g. 9,000 bytes become 3,000, so the headers may still
    // parse while the audio stops short.
    WriteFileBytes("bgm\\Broken.ogg", std::vector<uint8_t>(ogg.begin(), ogg.begin() + ogg.size() / 3));
    WriteFileBytes("bgm\\Text.ogg", {'n', 'o', 't', ' ', 'o', 'g', 'g'});
  }
  void TearDown() override {
    // LibraryName is static and MissingLibrary changes it, so it is restored here or every later
    // test would look for the wrong library.
    cVox::LibraryName = "Vox.dll";
    SysSetMessageBoxAnswer(0);
    EcLogInit(0, "");
    cTempDirTest::TearDown();
  }
};

TEST_F(VoxTest, LibraryPlaysStopsAndRepeats) {
  // Loads the library itself and asks it for CreateVox, testing the player without the cVox link.
  HMODULE module = LoadLibraryA("Vox.dll");
  ASSERT_NE(module, nullptr) << "Vox.dll beside the test program";
  // The cast goes through void* to turn the FARPROC from GetProcAddress into the creator's
  // function type.
  auto create =
      reinterpret_cast<VoxCreateFunction>(reinterpret_cast<void*>(GetProcAddress(module, "CreateVox")));
  ASSERT_NE(create, nullptr);
  cVoxPlayer* player = create();
  ASSERT_NE(player, nullptr);

  // Load gives 0 for a missing file and for text that is not Ogg, and 1 only for the real file.
  EXPECT_EQ(player->Play(), 0) << "nothing loaded";
  EXPECT_EQ(player->Load("bgm\\Missing.ogg"), 0);
  EXPECT_EQ(player->Load("bgm\\Text.ogg"), 0);
  ASSERT_EQ(player->Load("bgm\\Title.ogg"), 1);

  // Once through: 0.5 s at 22,050 frames a second.
  player->SetLoop(0);
  ASSERT_EQ(player->Play(), 1);
  EXPECT_EQ(player->IsPlaying(), 1);
  ASSERT_TRUE(WaitForEnd(player, 5000));
  // One pass is the unit for the repeat check below; the tolerance of 1100 frames is about a tenth
  // of 11,025.
  const int64_t once = player->PlayedFrames();
  EXPECT_NEAR(static_cast<double>(once), 11025.0, 1100.0);

  // Two repeats: three times as much sound.
  player->SetLoop(2);
  ASSERT_EQ(player->Play(), 1);
  ASSERT_TRUE(WaitForEnd(player, 10000));
  // SetLoop(2) plays the sound once and then twice more, so the count is exact: with once at
  // 11,025 it must be 33,075.
  EXPECT_EQ(player->PlayedFrames(), 3 * once);

  // Endless: still playing until stopped.
  player->SetLoop(2147483647);
  // With the loop count at the largest int the sound is still playing after 300 ms, so only Stop
  // ends it.
  ASSERT_EQ(player->Play(), 1);
  Sleep(300);
  EXPECT_EQ(player->IsPlaying(), 1);
  EXPECT_EQ(player->Stop(), 1);
  EXPECT_EQ(player->IsPlaying(), 0);

  // Delete runs before FreeLibrary because the player object was created by the library and its
  // code lives there.
  EXPECT_EQ(player->Close(), 1);
  EXPECT_EQ(player->Play(), 0) << "closed";
  player->Delete();
  FreeLibrary(module);
}

TEST_F(VoxTest, BrokenFileEndsQuietly) {
  HMODULE module = LoadLibraryA("Vox.dll");
  ASSERT_NE(module, nullptr);
  auto create =
      reinterpret_cast<VoxCreateFunction>(reinterpret_cast<void*>(GetProcAddress(module, "CreateVox")));
  cVoxPlayer* player = create();
  // A cut file may load or be refused; both pass, and when it loads it is played endlessly past
  // the cut, then stopped, and the test requires only that this comes back.
  if (player->Load("bgm\\Broken.ogg")) {  // the headers may survive the cut
    player->SetLoop(2147483647);
    EXPECT_EQ(player->Play(), 1);
    Sleep(200);
    player->Stop();
  }
  player->Delete();
  FreeLibrary(module);
}

// The test file with its comment count raised to 218 million: the decoder
// alone allocated 1.7 GB for the list and took seconds before failing.
TEST_F(VoxTest, HugeCommentCountIsRefusedAtOnce) {
  // In the comment header, byte 3 and "vorbis" come first, then a four-byte little-endian vendor
  // length, the vendor text, and the four-byte comment count.
  std::vector<uint8_t> ogg = ReadFileBytes("bgm\\Title.ogg");
  const char comment[] = "\x03vorbis";
  auto at = std::search(ogg.begin(), ogg.end(), comment, comment + 7);
  ASSERT_NE(at, ogg.end());
  const size_t vendor = static_cast<size_t>(at - ogg.begin()) + 7;
  // Only the low two bytes of the vendor length are read, e.g. 0x1D 0x00 puts the count at vendor
  // + 4 + 29.
  const size_t count = vendor + 4 + (ogg[vendor] | ogg[vendor + 1] << 8);
  ASSERT_LT(count + 4, ogg.size());
  // Written little-endian these bytes are 0x0D000000, which is 218,103,808 comments.
  const uint8_t huge[4] = {0x00, 0x00, 0x00, 0x0d};
  std::copy(huge, huge + 4, ogg.begin() + count);
  WriteFileBytes("bgm\\Huge.ogg", ogg);

  HMODULE module = LoadLibraryA("Vox.dll");
  ASSERT_NE(module, nullptr);
  auto create =
      reinterpret_cast<VoxCreateFunction>(reinterpret_cast<void*>(GetProcAddress(module, "CreateVox")));
  cVoxPlayer* player = create();
  // GetTickCount is coarse (some ten milliseconds), so the 100 ms bound separates an immediate
  // refusal only from seconds of work; the unsigned difference stays right across a wrap.
  const DWORD start = GetTickCount();
  EXPECT_EQ(player->Load("bgm\\Huge.ogg"), 0);
  EXPECT_LT(GetTickCount() - start, 100u);
  EXPECT_EQ(player->Play(), 0) << "nothing loaded";
  EXPECT_EQ(player->Load("bgm\\Title.ogg"), 1) << "the player goes on with a sound file";
  player->Delete();
  FreeLibrary(module);
}

// cVox holds several players made by Create and remembers through PlayingIndex which one is
// playing.
TEST_F(VoxTest, VoxLinkRemembersThePlayingPlayer) {
  cVox vox;
  ASSERT_EQ(vox.Init(), 1);
  ASSERT_EQ(vox.Create(2), 1);
  EXPECT_EQ(vox.PlayerCount(), 2);
  EXPECT_EQ(vox.Play(0, "bgm\\Title.ogg", 1), 1);
  EXPECT_EQ(vox.PlayingIndex(), 0);
  EXPECT_EQ(vox.Player(0)->IsPlaying(), 1);
  // An empty path fails before anything is stopped, so player 0 keeps playing.
  EXPECT_EQ(vox.Play(1, "", 0), 0) << "an empty path fails at once";
  EXPECT_EQ(vox.PlayingIndex(), 0);
  // A missing file fails only after the playing player has been stopped, so no player is left
  // playing.
  EXPECT_EQ(vox.Play(1, "bgm\\Missing.ogg", 0), 0);
  EXPECT_EQ(vox.PlayingIndex(), -1) << "the playing player was stopped first";
  EXPECT_EQ(vox.Player(0)->IsPlaying(), 0);
  EXPECT_EQ(vox.Play(5, "bgm\\Title.ogg", 0), 0) << "no such player";
  vox.Stop();
  // Release reports nonzero while it has a library to free and 0 afterwards, so a second call does
  // nothing.
  EXPECT_NE(vox.Release(), 0);
  EXPECT_EQ(vox.Release(), 0) << "no library any more";
  EXPECT_TRUE(SysRecordedMessages().empty());
}

TEST_F(VoxTest, MissingLibrary) {
  cVox::LibraryName = "NoSuchVox.dll";
  cVox vox;
  EXPECT_EQ(vox.Init(), 0);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(SysRecordedMessages()[0].text, "oggの初期化に失敗！");
  EXPECT_EQ(SysRecordedMessages()[0].caption, "エラー");

  SysRecordedMessages().clear();
  // The name tables are arrays of fixed-size char rows that cBgmPlayer reads and writes through
  // the pointers in the parameter.
  char ogg[1][kBgmOggNameSize] = {"bgm\\Free.ogg"};
  char midi[1][kBgmMidiNameSize] = {"bgm\\Free.mid"};
  cBgmInitParam param;
  param.m_pOggNames = ogg;
  param.m_pMidiNames = midi;
  param.m_nTableSize = 1;
  cBgmPlayer bgm;
  // The player fails the same way, shows the same box and ends the error log with its own line.
  EXPECT_EQ(bgm.Init(param), 0);
  EXPECT_FALSE(bgm.IsInit());
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(SysRecordedMessages()[0].text, "oggの初期化に失敗！");
  std::vector<std::string> ec = ReadLines("EC_Editor.txt");
  ASSERT_FALSE(ec.empty());
  EXPECT_EQ(ec.back(), "m_Vox.Init失敗！");
  // Uninitialised: every operation does nothing and reports 1.
  EXPECT_EQ(bgm.SetFile(0, "bgm\\Title.ogg"), 1);
  // While uninitialised, SetFile reports 1 yet leaves the table as it was.
  EXPECT_STREQ(ogg[0], "bgm\\Free.ogg");
  EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 1);
  EXPECT_EQ(bgm.SetSlots(3), 1);
  bgm.Stop();
  bgm.Release();
}

// A player with one slot over a five-entry table of empty names; each test fills the entries it
// needs.
class BgmPlayerTest : public VoxTest {
 protected:
  void SetUp() override {
    VoxTest::SetUp();
    if (IsSkipped()) return;
    // The tables are declared before m_Bgm, so they are destroyed after the player that points at
    // them.
    std::memset(m_Ogg, 0, sizeof m_Ogg);
    std::memset(m_Midi, 0, sizeof m_Midi);
    cBgmInitParam param;
    param.m_nSlots = 1;
    param.m_pOggNames = m_Ogg;
    param.m_pMidiNames = m_Midi;
    param.m_nTableSize = 5;
    ASSERT_EQ(m_Bgm.Init(param), 1);
  }
  void TearDown() override {
    m_Bgm.Release();
    VoxTest::TearDown();
  }
  char m_Ogg[5][kBgmOggNameSize];
  char m_Midi[5][kBgmMidiNameSize];
  cBgmPlayer m_Bgm;
};

TEST_F(BgmPlayerTest, SetFileByExtension) {
  struct cCase {
    const char* path;
    int result, kind;
    const char* ogg;
    const char* midi;
  };
  // .mid in any case gives MIDI with the name lowercased (b.MID becomes b.mid); .ogg keeps its
  // case; another extension fails but stores the path in both tables, to try Ogg and then MIDI; no
  // extension stores nothing.
  const cCase cases[] = {
      {"bgm\\a.mid", 1, cBgmPlayer::kMidiOnly, "", "bgm\\a.mid"},
      {"bgm\\b.MID", 1, cBgmPlayer::kMidiOnly, "", "bgm\\b.mid"},
      {"bgm\\c.ogg", 1, cBgmPlayer::kOggOnly, "bgm\\c.ogg", ""},
      {"bgm\\d.OGG", 1, cBgmPlayer::kOggOnly, "bgm\\d.OGG", ""},
      {"bgm\\e.wav", 0, cBgmPlayer::kTryOggThenMidi, "bgm\\e.wav", "bgm\\e.wav"},
      {"bgm\\noext", 0, cBgmPlayer::kTryOggThenMidi, "", ""},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.path);
    std::memset(m_Ogg[2], 0, kBgmOggNameSize);
    std::memset(m_Midi[2], 0, kBgmMidiNameSize);
    EXPECT_EQ(m_Bgm.SetFile(2, c.path), c.result);
    EXPECT_EQ(m_Bgm.Kind(2), c.kind);
    EXPECT_STREQ(m_Ogg[2], c.ogg);
    EXPECT_STREQ(m_Midi[2], c.midi);
  }
  // The table has five entries, so only 0 to 4 are entries.
  EXPECT_EQ(m_Bgm.SetFile(5, "bgm\\x.ogg"), 0) << "no such entry";
  EXPECT_EQ(m_Bgm.SetFile(-1, "bgm\\x.ogg"), 0);
}

// The fifth argument of Play forces a restart, as the messages below say.
TEST_F(BgmPlayerTest, PlaysOggAndKeepsTheCurrentEntry) {
  ASSERT_EQ(m_Bgm.SetFile(0, "bgm\\Title.ogg"), 1);
  ASSERT_EQ(m_Bgm.Play(0, 0, 1, 0, 0), 1);
  EXPECT_EQ(m_Bgm.SlotState(0), cBgmPlayer::kPlayingOgg);
  EXPECT_EQ(m_Bgm.Current(), 0);
  // Slot 0 plays through player 0 of the cVox inside the music player.
  cVoxPlayer* player = m_Bgm.m_Vox.Player(0);
  ASSERT_NE(player, nullptr);
  Sleep(150);
  const int64_t played = player->PlayedFrames();
  EXPECT_GT(played, 0);
  // Playing the current entry again without force does not restart, so the frame count never
  // drops.
  EXPECT_EQ(m_Bgm.Play(0, 0, 1, 0, 0), 1) << "the current entry again: not restarted";
  EXPECT_GE(player->PlayedFrames(), played);
  EXPECT_EQ(m_Bgm.Play(0, 0, 1, 0, 1), 1) << "forced: restarted";
  EXPECT_EQ(player->IsPlaying(), 1);

  // An entry of either kind whose Ogg file is there plays as Ogg.
  std::strcpy(m_Ogg[1], "bgm\\Title.ogg");
  std::strcpy(m_Midi[1], "bgm\\Title.mid");
  EXPECT_EQ(m_Bgm.Play(0, 1, 0, 0, 0), 1);
  EXPECT_EQ(m_Bgm.SlotState(0), cBgmPlayer::kPlayingOgg);

  m_Bgm.Stop();
  EXPECT_EQ(player->IsPlaying(), 0);
}

// Each case starts with entry 0 playing in slot 0; a failing Play must stop that music, set the
// slot to kSilent and clear Current to -1.
TEST_F(BgmPlayerTest, FailuresLeaveTheSlotSilent) {
  ASSERT_EQ(m_Bgm.SetFile(0, "bgm\\Title.ogg"), 1);
  ASSERT_EQ(m_Bgm.Play(0, 0, 1, 0, 0), 1);
  struct cCase {
    const char* name;
    int slot, entry;
    const char* file;
  };
  // An MThd chunk that ends right after its length field, too short to play.
  WriteFileBytes("bgm\\Bad.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 7});
  const cCase cases[] = {
      {"missing Ogg file", 0, 1, "bgm\\Missing.ogg"},
      {"unusable MIDI file", 0, 2, "bgm\\Bad.mid"},
      {"neither of two names", 0, 3, "bgm\\Missing.wav"},
      {"no such entry", 0, 9, nullptr},
      {"no such slot", 4, 0, nullptr},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The result of SetFile is not checked: for Missing.wav it returns 0 but still fills both
    // names.
    if (c.file) m_Bgm.SetFile(c.entry, c.file);
    // Restarts entry 0 so each case begins with music playing.
    ASSERT_EQ(m_Bgm.Play(0, 0, 1, 0, 1), 1);
    EXPECT_EQ(m_Bgm.Play(c.slot, c.entry, 1, 0, 1), 0);
    EXPECT_EQ(m_Bgm.SlotState(0), cBgmPlayer::kSilent);
    EXPECT_EQ(m_Bgm.Current(), -1);
    EXPECT_EQ(m_Bgm.m_Vox.Player(0)->IsPlaying(), 0) << "the music that played was stopped";
  }
}

}  // namespace
