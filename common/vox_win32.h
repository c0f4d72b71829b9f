// cVox: the music player's link to Vox.dll (vox.h), loaded at run time.
// It keeps the library, its CreateVox function and an array of player
// objects, one per music slot, and remembers which one plays.
#pragma once
#include <windows.h>

#include "common/vox.h"

class cVox {
 public:
  ~cVox() { Release(); }
  // Loads the library and finds CreateVox; a missing library or function
  // shows "oggの初期化に失敗！": 1 or 0.
  int Init();
  // Deletes earlier players and makes count new ones (no memory or a null
  // player: OutOfMemory, 0): 1 or 0.
  int Create(int count);
  // Stops the playing player, then on player index closes the loaded file,
  // loads path and, when that worked, sets the loop count (endless when
  // looping, else 0), starts it and remembers it: 1 when the load worked.
  int Play(int index, const char* path, int loop);
  // Stops the playing player and forgets it.
  void Stop();
  // Deletes every player and frees the library: FreeLibrary's result, or 0
  // without a library.
  int Release();

  int PlayerCount() const { return m_nCount; }
  int PlayingIndex() const { return m_nPlaying; }
  cVoxPlayer* Player(int index) const;

  // The library's file name: "Vox.dll" (tests name a missing one).
  static const char* LibraryName;

 private:
  void DeletePlayers();

  HMODULE m_hModule = nullptr;
  VoxCreateFunction m_pCreate = nullptr;
  int m_nCount = 0;
  cVoxPlayer** m_ppPlayers = nullptr;
  int m_nPlaying = -1;
};
