// Sound effects on real DirectSound buffers (under Wine: the ALSA null
// device that the test launcher sets up).
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#include <gtest/gtest.h>

#include <cstring>

#include "game/platform/ds_sound.h"
#include "tests/support/test_support.h"
#include "wave_test_support.h"

namespace {

// One second of 8-bit mono silence-ish ramp at 22050 Hz.
std::vector<uint8_t> LongWave() { return WaveMono8(22050); }

// Each test gets a temporary directory, a window to own the DirectSound device, a device set up
// with 22050, 8, 1 to match the test wave, and "long.wav", one second long.
class DirectSoundTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    // HWND_MESSAGE creates a message-only window: nothing is shown, and the handle only serves
    // DS_Init.
    m_hWnd = CreateWindowExA(0, "STATIC", "ds", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    ASSERT_TRUE(DS_Init(m_hWnd, 22050, 8, 1));
    WriteFileBytes("long.wav", LongWave());
  }
  void TearDown() override {
    // The device is released before the window that was handed to DS_Init is destroyed.
    DS_UnInit();
    DestroyWindow(m_hWnd);
    cTempDirTest::TearDown();
  }
  static bool Playing(IDirectSoundBuffer* buffer) {
    DWORD status = 0;
    buffer->GetStatus(&status);
    return (status & DSBSTATUS_PLAYING) != 0;
  }
  static DWORD Position(IDirectSoundBuffer* buffer) {
    DWORD play = 0, write = 0;
    buffer->GetCurrentPosition(&play, &write);
    return play;
  }
  // Waits (at most 2 s) until the buffer's play position has moved past bytes.
  static bool WaitPast(IDirectSoundBuffer* buffer, DWORD bytes) {
    // 200 polls of 10 ms make up the 2 s bound; the final check reports failure if the play cursor
    // never moved.
    for (int i = 0; i < 200 && Position(buffer) <= bytes; ++i) Sleep(10);
    return Position(buffer) > bytes;
  }
  HWND m_hWnd = nullptr;
};

TEST_F(DirectSoundTest, OneBufferPlayedTwiceRestartsFromTheBeginning) {
  DSSOUNDDATA sound = {};
  ASSERT_TRUE(DS_CreateSound(&sound, "long.wav", 1, 0));
  ASSERT_EQ(sound.nCount, 1);
  EXPECT_STREQ(sound.szName, "long.wav");
  IDirectSoundBuffer* buffer = sound.lplpBuffer[0];
  DS_Play(&sound, 0);
  EXPECT_TRUE(Playing(buffer));
  // With a single buffer, nNext wraps from 0 back to 0 after every play.
  EXPECT_EQ(sound.nNext, 0);
  // 4000 bytes is about 0.18 s at 22050 bytes a second; waiting past it makes a rewind show up as
  // a smaller position.
  ASSERT_TRUE(WaitPast(buffer, 4000));
  DWORD before = Position(buffer);
  DS_Play(&sound, 0);
  EXPECT_TRUE(Playing(buffer));
  EXPECT_LT(Position(buffer), before);
  DS_FreeSound(&sound);
  EXPECT_EQ(sound.lplpBuffer, nullptr);
  EXPECT_EQ(sound.nCount, 0);
}

// Plays take the buffers in turn: nNext goes 1, 2, 0 after three plays, and the fourth play reuses
// buffer 0 and leaves 1.
TEST_F(DirectSoundTest, ThreeBuffersPlayedFourTimes) {
  DSSOUNDDATA sound = {};
  ASSERT_TRUE(DS_CreateSound(&sound, "long.wav", 3, 0));
  ASSERT_EQ(sound.nCount, 3);
  IDirectSoundBuffer** b = sound.lplpBuffer;
  ASSERT_TRUE(b[0] && b[1] && b[2]);
  EXPECT_TRUE(b[0] != b[1] && b[1] != b[2]);
  int next[4];
  for (int i = 0; i < 3; ++i) {
    DS_Play(&sound, 0);
    next[i] = sound.nNext;
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Playing(b[i])) << i;
  ASSERT_TRUE(WaitPast(b[0], 4000));
  DWORD before = Position(b[0]);
  DS_Play(&sound, 0);  // the fourth play restarts buffer 0
  next[3] = sound.nNext;
  EXPECT_EQ(next[0], 1);
  EXPECT_EQ(next[1], 2);
  EXPECT_EQ(next[2], 0);
  EXPECT_EQ(next[3], 1);
  // Only buffer 0 is rewound; buffers 1 and 2 must still be playing untouched.
  EXPECT_LT(Position(b[0]), before);
  EXPECT_TRUE(Playing(b[1]));
  EXPECT_TRUE(Playing(b[2]));
  DS_FreeSound(&sound);
}

// Volumes are in DirectSound's range of -10000 to 0; the relative flag adds to the current value.
// Trace for buffer 1: -9800 plus -500 is -10300, clamped to -10000; -100 plus 300 is 200, clamped
// to 0.
TEST_F(DirectSoundTest, VolumeIsClamped) {
  DSSOUNDDATA sound = {};
  ASSERT_TRUE(DS_CreateSound(&sound, "long.wav", 2, -300));
  EXPECT_EQ(DS_GetVolume(&sound, 0), -300);
  EXPECT_EQ(DS_GetVolume(&sound, 1), -300);
  struct Case {
    int volume, relative, want;
  } cases[] = {{-12000, 0, -10000}, {5, 0, 0},       {-9800, 0, -9800},
               {-500, 1, -10000},   {-100, 0, -100}, {300, 1, 0}};
  for (const Case& k : cases) {
    EXPECT_EQ(DS_SetVolume(&sound, 1, k.volume, (unsigned char)k.relative), k.want) << k.volume;
    EXPECT_EQ(DS_GetVolume(&sound, 1), k.want);
  }
  // Only buffer 1 was changed, so buffer 0 keeps the -300 it was created with.
  EXPECT_EQ(DS_GetVolume(&sound, 0), -300);        // per buffer
  // Indices 2, -1 and 5 lie outside the two buffers, and each call answers 0.
  EXPECT_EQ(DS_SetVolume(&sound, 2, -100, 0), 0);  // no such buffer
  EXPECT_EQ(DS_SetVolume(&sound, -1, -100, 0), 0);
  EXPECT_EQ(DS_GetVolume(&sound, 5), 0);
  DS_FreeSound(&sound);
}

TEST_F(DirectSoundTest, WaveFormats) {
  std::vector<uint8_t> stereo(4 * 1000, 0);
  WriteFileBytes("stereo.wav", WaveRiff({WaveFormat(1, 2, 44100, 16), WaveChunk("data", stereo)}));
  WriteFileBytes("adpcm.wav", WaveRiff({WaveFormat(2, 1, 22050, 4), WaveChunk("data", stereo)}));
  std::vector<uint8_t> cut = LongWave();
  // Cutting the file at 1000 bytes stops it in the middle of its 22050-byte data chunk.
  cut.resize(1000);
  WriteFileBytes("cut.wav", cut);
  WriteFileBytes("empty.wav", WaveRiff({WaveFormat(1, 1, 22050, 8), WaveChunk("data", {})}));
  DSSOUNDDATA sound = {};
  ASSERT_TRUE(DS_CreateSound(&sound, "stereo.wav", 1, 0));
  WAVEFORMATEX format = {};
  sound.lplpBuffer[0]->GetFormat(&format, sizeof format, nullptr);
  EXPECT_EQ(format.nChannels, 2);
  EXPECT_EQ(format.wBitsPerSample, 16);
  EXPECT_EQ(format.nSamplesPerSec, 44100u);
  DS_FreeSound(&sound);
  // After a failed create the struct must stay harmless: a count of 0, a silent play, a volume of
  // 0, and a free that leaves the pointer null.
  for (const char* bad : {"adpcm.wav", "cut.wav", "empty.wav", "missing.wav"}) {
    EXPECT_FALSE(DS_CreateSound(&sound, bad, 2, 0)) << bad;
    EXPECT_EQ(sound.nCount, 0) << bad;
    DS_Play(&sound, 0);  // silent, no crash
    EXPECT_EQ(DS_SetVolume(&sound, 0, -100, 0), 0);
    DS_FreeSound(&sound);
    EXPECT_EQ(sound.lplpBuffer, nullptr);
  }
}

// A count of 0 is raised to one buffer, so nNext stays 0 across plays.
TEST_F(DirectSoundTest, BufferCountBelowOneMakesOneBuffer) {
  DSSOUNDDATA sound = {};
  ASSERT_TRUE(DS_CreateSound(&sound, "long.wav", 0, 0));
  EXPECT_EQ(sound.nCount, 1);
  DS_Play(&sound, 0);
  DS_Play(&sound, 0);
  EXPECT_EQ(sound.nNext, 0);
  DS_FreeSound(&sound);
}

DSSOUNDDEF Def(const char* name, int count, int volume) {
  DSSOUNDDEF d = {};
  std::snprintf(d.szName, sizeof d.szName, "%s", name);
  d.nCount = count;
  d.nVolume = volume;
  // nUse is set to 1 on every definition the tests build.
  d.nUse = 1;
  return d;
}

TEST_F(DirectSoundTest, LoadSoundsFillsOnlyTheGaps) {
  cSoundTable sounds(2);
  for (DSSOUNDDATA& s : sounds) std::memset(&s, 0, sizeof s);
  cSoundDefTable defs;
  defs.push_back(Def("long.wav", 1, -200));
  defs.push_back(Def("missing.wav", 1, 0));
  EXPECT_EQ(DS_LoadSounds(&sounds, &defs, 0), 1);
  EXPECT_EQ(sounds[0].nCount, 1);
  EXPECT_EQ(DS_GetVolume(&sounds[0], 0), -200);
  EXPECT_EQ(sounds[1].nCount, 0);
  // The failed entry keeps a non-null buffer pointer, so the second call skips it even once
  // "missing.wav" exists, as the check of sounds[1] further down shows.
  EXPECT_NE(sounds[1].lplpBuffer, nullptr);  // failed: not tried again
  IDirectSoundBuffer* first = sounds[0].lplpBuffer[0];
  WriteFileBytes("missing.wav", LongWave());
  defs.push_back(Def("long.wav", 3, 0));
  sounds.resize(3);
  std::memset(&sounds[2], 0, sizeof sounds[2]);
  EXPECT_EQ(DS_LoadSounds(&sounds, &defs, -700), 1);
  // The unchanged buffer pointer shows that entry 0 was not loaded again.
  EXPECT_EQ(sounds[0].lplpBuffer[0], first);
  EXPECT_EQ(sounds[1].nCount, 0);
  EXPECT_EQ(sounds[2].nCount, 3);
  EXPECT_EQ(DS_GetVolume(&sounds[2], 1), -700);  // the master volume wins
  // Cursor sound: axes 3 with left and up held plays twice.
  DS_PlayCursorSound(1 | 4, 3, 2);
  // Each play advances sound 2's cursor, so two plays take nNext from 0 to 2.
  EXPECT_EQ(sounds[2].nNext, 2);
  DS_PlayCursorSound(1, 2, 2);  // vertical only, none held
  EXPECT_EQ(sounds[2].nNext, 2);
  DS_PlayCursorSound(8, 2, 2);
  // A single play takes nNext from 2 to 0, since sound 2 has three buffers.
  EXPECT_EQ(sounds[2].nNext, 0);
  DS_PlayCursorSound(8, 2, 99);  // no such sound
  DS_UnInit();                   // frees the remembered table
  EXPECT_EQ(sounds[0].lplpBuffer, nullptr);
  EXPECT_EQ(sounds[1].lplpBuffer, nullptr);
  EXPECT_EQ(sounds[2].lplpBuffer, nullptr);
}

// Without DS_Init: creating a sound succeeds but makes no buffers, and every other call does
// nothing.
TEST(DirectSoundOff, EveryOperationIsQuietWithoutDirectSound) {
  DSSOUNDDATA sound = {};
  EXPECT_TRUE(DS_CreateSound(&sound, "nothing.wav", 1, 0));
  EXPECT_EQ(sound.lplpBuffer, nullptr);
  DS_Play(&sound, 0);
  EXPECT_EQ(DS_SetVolume(&sound, 0, -5, 0), 0);
  DS_PlayCursorSound(15, 3, 0);
  DS_UnInit();
}

}  // namespace
