// MCI sounds: the Editor's previews of single wave files ("waveaudio") and
// MIDI files ("sequencer") through the system's Media Control Interface. A
// player is a small table of open devices, one per slot, of which one plays
// at a time. Main thread only; completion notices arrive as window messages
// to the window given to MciPlay.
#pragma once
#include <windows.h>
#include <mmsystem.h>

#include <string>

// One slot: the system's open parameters and the names they point to.
struct cMciSlot {
  MCI_OPEN_PARMSA m_Open = {};  // m_Open.wDeviceID 0: the slot is empty
  std::string m_strType;
  std::string m_strFile;
};

struct cMciPlayer {
  int m_bUsable = 0;
  cMciSlot* m_pSlots = nullptr;
  int m_nSlots = 0;
  int m_nPlaying = -1;
};

// Every operation below does nothing (and reports success) while the
// player is not usable.

// Marks the player usable with no slot playing.
void MciInit(cMciPlayer* player);
// MciCloseAll, then marks the player not usable.
void MciRelease(cMciPlayer* player);
// Closes all devices, makes one slot per name of the null-terminated list
// and opens each file with the device type; a slot whose open fails stays
// empty. false only when the slot table cannot be allocated.
bool MciOpenAll(cMciPlayer* player, const char* type, const char* const* names);
// Stops the playing slot; "sequencer" closes the devices of every slot
// (only one sequencer can be open), other types the given slot's; then
// opens the file with the type into the slot. false when the open fails.
bool MciChange(cMciPlayer* player, int slot, const char* type, const char* file);
// Stops the playing slot, then plays the slot from start (unless no_start
// is set), with a completion notice to the window when notify is set.
void MciPlay(HWND window, cMciPlayer* player, int slot, int notify, int no_start, DWORD start);
// Stops (and rewinds) or pauses the playing slot; none plays afterwards.
void MciStop(cMciPlayer* player, int pause);
// Closes every slot's device and frees the table.
void MciCloseAll(cMciPlayer* player);
// Plays a "wav"/"WAV" file through "waveaudio" or a "mid"/"MID" file
// (whose extension is set to "mid" in place; file is a 260-byte buffer)
// through "sequencer" with a notice: 1, or 0 for another extension or a
// failed open.
int MciPlayFile(HWND window, cMciPlayer* player, int slot, char* file, DWORD start);

// The system's text for an MCI (or other multimedia) error code, cut to
// size bytes.
void GetMciErrorText(DWORD code, char* text, int size);
