/*
 * Loads Vox.dll at run time and drives its player objects. Init must succeed before Create, which
 * fills one slot per player from CreateVox. Play and Stop act on one slot, and m_nPlaying makes
 * each new Play stop the old slot. Release frees the players and the library.
 */
#include "common/vox_win32.h"

#include <climits>
#include <new>

#include "common/out_of_memory.h"
#include "common/msg_box.h"

const char* cVox::LibraryName = "Vox.dll";

int cVox::Init() {
  if (!m_hModule) m_hModule = LoadLibraryA(LibraryName);
  m_pCreate = m_hModule ? reinterpret_cast<VoxCreateFunction>(
                              reinterpret_cast<void*>(GetProcAddress(m_hModule, VOX_CREATE_NAME)))
                        : nullptr;
  if (!m_pCreate) {
    if (m_hModule) FreeLibrary(m_hModule);
    m_hModule = nullptr;
    ErrorBoxf("oggの初期化に失敗！");
    return 0;
  }
  return 1;
}

void cVox::DeletePlayers() {
  Stop();
  for (int i = 0; i < m_nCount; ++i)
    if (m_ppPlayers[i]) m_ppPlayers[i]->Delete();
  delete[] m_ppPlayers;
  m_ppPlayers = nullptr;
  m_nCount = 0;
}

int cVox::Create(int count) {
  DeletePlayers();
  // No CreateVox or a negative count fails; a count of 0 leaves no players and succeeds.
  if (!m_pCreate || count <= 0) return count == 0 ? 1 : 0;
  m_ppPlayers = new (std::nothrow) cVoxPlayer*[count]();
  if (!m_ppPlayers) {
    OutOfMemory();
    return 0;
  }
  m_nCount = count;
  for (int i = 0; i < count; ++i) {
    m_ppPlayers[i] = m_pCreate();
    // On failure m_nCount stays set and the unfilled slots stay null, so DeletePlayers later frees
    // the players made and skips the null slots.
    if (!m_ppPlayers[i]) {
      OutOfMemory();
      return 0;
    }
  }
  return 1;
}

cVoxPlayer* cVox::Player(int index) const {
  return index >= 0 && index < m_nCount ? m_ppPlayers[index] : nullptr;
}

int cVox::Play(int index, const char* path, int loop) {
  if (!path || !*path) return 0;
  Stop();
  cVoxPlayer* player = Player(index);
  if (!player) return 0;
  player->Close();
  if (!player->Load(path)) return 0;
  player->SetLoop(loop ? INT_MAX : 0);
  player->Play();
  m_nPlaying = index;
  return 1;
}

void cVox::Stop() {
  // An index of -1 or one out of range gives no player, so with nothing playing this only resets
  // m_nPlaying.
  if (cVoxPlayer* player = Player(m_nPlaying)) player->Stop();
  m_nPlaying = -1;
}

int cVox::Release() {
  DeletePlayers();
  m_pCreate = nullptr;
  if (!m_hModule) return 0;
  int result = FreeLibrary(m_hModule);
  m_hModule = nullptr;
  return result;
}
