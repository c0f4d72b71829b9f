/*
 * Keeps a heap table of slots in a cMciPlayer, each an MCI device opened by type and file, and
 * drives them with mciSendCommandA. MciInit must come first: until m_bUsable is set, every entry
 * point returns without acting. m_nPlaying holds the slot last started by MciPlay; MciPlay,
 * MciChange and MciStop stop it and clear it first, so this code runs at most one device at a
 * time. Each slot owns its type and file strings because the open parameters point into them.
 */
#include "common/mci_winmm.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "common/log.h"
#include "common/paths.h"
#include "common/strings.h"

namespace {

// A null table has no valid slot, whatever m_nSlots says.
bool ValidSlot(const cMciPlayer* p, int slot) { return p->m_pSlots && slot >= 0 && slot < p->m_nSlots; }

// Opens file with the device type into the slot: true when it opened.
bool OpenSlot(cMciSlot& s, const char* type, const char* file) {
  s.m_strType = type ? type : "";
  s.m_strFile = file ? file : "";
  // The strings are assigned before their c_str() pointers are taken; assigning them afterwards
  // could leave the parameters pointing at freed text.
  s.m_Open = MCI_OPEN_PARMSA();
  s.m_Open.lpstrDeviceType = s.m_strType.c_str();
  s.m_Open.lpstrElementName = s.m_strFile.c_str();
  MCIERROR r =
      mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&s.m_Open));
  // Both a zero result and a nonzero device id are required, since id 0 is what marks a slot
  // empty.
  if (r == 0 && s.m_Open.wDeviceID) return true;
  s.m_Open = MCI_OPEN_PARMSA();
  return false;
}

// Closes the slot's device and empties the slot: true when it closed (or
// was empty).
bool CloseSlot(cMciSlot& s) {
  bool ok = true;
  MCI_GENERIC_PARMS generic = {};
  // An empty slot sends no command and counts as closed.
  if (s.m_Open.wDeviceID)
    ok = mciSendCommandA(s.m_Open.wDeviceID, MCI_CLOSE, 0, reinterpret_cast<DWORD_PTR>(&generic)) == 0;
  s.m_Open = MCI_OPEN_PARMSA();
  s.m_strType.clear();
  s.m_strFile.clear();
  return ok;
}

}  // namespace

void GetMciErrorText(DWORD code, char* text, int size) {
  if (!text || size <= 0) return;
  text[0] = '\0';
  // MCI's text is tried first, then the MIDI output text for the same code, and a code neither
  // knows becomes "error N" with N in decimal.
  if (mciGetErrorStringA(code, text, static_cast<UINT>(size)) && text[0]) return;
  if (midiOutGetErrorTextA(code, text, static_cast<UINT>(size)) == MMSYSERR_NOERROR && text[0]) return;
  snprintf(text, static_cast<size_t>(size), "error %lu", static_cast<unsigned long>(code));
}

void MciInit(cMciPlayer* player) {
  player->m_bUsable = 1;
  player->m_nPlaying = -1;
}

void MciRelease(cMciPlayer* player) {
  MciCloseAll(player);
  player->m_bUsable = 0;
}

void MciCloseAll(cMciPlayer* player) {
  if (!player->m_bUsable) return;
  for (int i = 0; player->m_pSlots && i < player->m_nSlots; ++i) CloseSlot(player->m_pSlots[i]);
  delete[] player->m_pSlots;
  player->m_pSlots = nullptr;
  player->m_nSlots = 0;
  player->m_nPlaying = -1;
}

bool MciOpenAll(cMciPlayer* player, const char* type, const char* const* names) {
  if (!player->m_bUsable) return true;
  MciCloseAll(player);
  int count = 0;
  while (names && names[count]) ++count;
  if (!count) return true;
  // On allocation failure the table stays null with a count of 0, as MciCloseAll left it.
  player->m_pSlots = new (std::nothrow) cMciSlot[count];
  if (!player->m_pSlots) return false;
  player->m_nSlots = count;
  // Failed opens are not reported; such a slot keeps device id 0, which MciPlay skips.
  for (int i = 0; i < count; ++i) OpenSlot(player->m_pSlots[i], type, names[i]);
  return true;
}

bool MciChange(cMciPlayer* player, int slot, const char* type, const char* file) {
  if (!player->m_bUsable) return true;
  if (!ValidSlot(player, slot)) return false;
  MciStop(player, 0);
  const bool sequencer = type && std::strcmp(type, "sequencer") == 0;
  if (sequencer) {
    // A sequencer closes every slot, including wave slots, before the new file opens.
    for (int i = 0; i < player->m_nSlots; ++i) CloseSlot(player->m_pSlots[i]);
  } else if (!CloseSlot(player->m_pSlots[slot])) {
    EcLogf("MCI_CLOSE失敗！ %d", slot);
  }
  // A sequencer needs a MIDI output; without one it is not even opened.
  if ((sequencer && midiOutGetNumDevs() == 0) || !OpenSlot(player->m_pSlots[slot], type, file)) {
    EcLogf("ChangeSound失敗！ %s", file ? file : "");
    return false;
  }
  return true;
}

void MciPlay(HWND window, cMciPlayer* player, int slot, int notify, int no_start, DWORD start) {
  if (!player->m_bUsable) return;
  MciStop(player, 0);
  // The stop runs before this check, so an invalid or empty slot still silences whatever was
  // playing.
  if (!ValidSlot(player, slot) || !player->m_pSlots[slot].m_Open.wDeviceID) return;
  MCI_PLAY_PARMS play = {};
  play.dwCallback = reinterpret_cast<DWORD_PTR>(window);
  play.dwFrom = start;
  // Without MCI_FROM, dwFrom is ignored and the device plays on from its current position;
  // MCI_NOTIFY sends the completion notice to the window given in dwCallback.
  DWORD flags = (no_start ? 0 : MCI_FROM) | (notify ? MCI_NOTIFY : 0);
  mciSendCommandA(player->m_pSlots[slot].m_Open.wDeviceID, MCI_PLAY, flags,
                  reinterpret_cast<DWORD_PTR>(&play));
  // Set whatever the play command returned, so the next stop addresses this slot.
  player->m_nPlaying = slot;
}

void MciStop(cMciPlayer* player, int pause) {
  if (!player->m_bUsable || player->m_nPlaying < 0) return;
  const int slot = player->m_nPlaying;
  // Cleared even for a pause, so a later MciPlay does not stop and rewind the paused device; with
  // no_start it plays on from where it paused.
  player->m_nPlaying = -1;
  if (!ValidSlot(player, slot)) return;
  MCIDEVICEID id = player->m_pSlots[slot].m_Open.wDeviceID;
  MCI_GENERIC_PARMS generic = {};
  if (pause) {
    mciSendCommandA(id, MCI_PAUSE, 0, reinterpret_cast<DWORD_PTR>(&generic));
    return;
  }
  MCIERROR r = mciSendCommandA(id, MCI_STOP, 0, reinterpret_cast<DWORD_PTR>(&generic));
  EcLogf(r == 0 ? "Stop成功！ mr = %8x stop =%d" : "Stop失敗！ mr = %8x stop =%d", static_cast<unsigned>(r),
         slot);
  MCI_SEEK_PARMS seek = {};
  // The rewind makes a later play without MCI_FROM start at the beginning.
  mciSendCommandA(id, MCI_SEEK, MCI_SEEK_TO_START, reinterpret_cast<DWORD_PTR>(&seek));
}

int MciPlayFile(HWND window, cMciPlayer* player, int slot, char* file, DWORD start) {
  if (!player->m_bUsable) return 1;
  if (!file) return 0;
  char ext[kPathBufferSize];
  if (!PathGetExt(ext, file)) return 0;
  const char* type;
  int notify;
  if (std::strcmp(ext, "mid") == 0 || std::strcmp(ext, "MID") == 0) {
    // Changes "MID" to "mid" in the caller's buffer, which must therefore be writable.
    PathChangeExt(file, file, "mid");
    type = "sequencer";
    notify = 1;
  } else if (std::strcmp(ext, "wav") == 0 || std::strcmp(ext, "WAV") == 0) {
    type = "waveaudio";
    notify = 0;
  } else {
    return 0;
  }
  if (!MciChange(player, slot, type, file)) return 0;
  MciPlay(window, player, slot, notify, 0, start);
  return 1;
}
