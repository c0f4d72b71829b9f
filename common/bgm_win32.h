// cBgmPlayer: the background music of both programs. A table of music
// entries (owned by the caller) names for each entry an Ogg Vorbis file, a
// standard MIDI file, or both (Ogg is tried first); Ogg plays through
// Vox.dll (cVox), MIDI through a MIDI stream (cMidiPlayer). Each player
// slot plays one entry at a time.
#pragma once
#include "common/containers.h"
#include "common/midi_stream_winmm.h"
#include "common/vox_win32.h"

enum { kBgmOggNameSize = 260, kBgmMidiNameSize = 264 };

// What cBgmPlayer::Init is given. The two name tables, table_size entries
// each, stay the caller's and must outlive the player's use of them.
struct cBgmInitParam {
  int m_nSlots = 1;
  char (*m_pOggNames)[kBgmOggNameSize] = nullptr;
  char (*m_pMidiNames)[kBgmMidiNameSize] = nullptr;
  int m_nTableSize = 0;
};

class cBgmPlayer {
 public:
  // Entry kinds and slot states.
  enum { kTryOggThenMidi = 0, kOggOnly = 1, kMidiOnly = 2 };
  enum { kSilent = 0, kPlayingOgg = 1, kPlayingMidi = 2 };

  ~cBgmPlayer() { Release(); }
  // Loads Vox.dll ("m_Vox.Init失敗！" to the error log and 0 when it cannot;
  // the player then stays uninitialised), makes the slots and keeps the name
  // tables, every entry of kind 0: 1 or 0. A system without a wave or a
  // MIDI output gets one report-log line for each; that back end is then
  // left out of Play.
  int Init(const cBgmInitParam& param);
  // Every operation below does nothing (result 1) while not initialised.
  // Makes n slots, each with its Vox player, all silent.
  int SetSlots(int n);
  // Names the entry's music by the path's extension: "mid"/"MID" a MIDI
  // file (extension written "mid"), "ogg"/"OGG" an Ogg file (result 1);
  // another extension both names (result 0); none empties both (result 0).
  int SetFile(int entry, const char* path);
  // Plays the entry on the slot (see the kinds); the current entry again
  // without force does nothing. 1 playing, 0 failed (the slot is silent).
  int Play(int slot, int entry, int loop, int midi_stop_mode, int force);
  // Stops the MIDI streams (rewinding them) and the Vox player.
  void Stop();
  // Releases the Vox players and the library and every MIDI stream.
  void Release();

  bool IsInit() const { return m_bInit != 0; }
  int Current() const { return m_nCurrent; }
  int Kind(int entry) const { return m_Kinds.InRange(entry) ? m_Kinds[entry] : -1; }
  int SlotState(int slot) const { return m_SlotStates.InRange(slot) ? m_SlotStates[slot] : -1; }

  cVox m_Vox;
  cMidiPlayer m_Midi;

 private:
  // The slot's state; every other slot becomes silent.
  void SetState(int slot, int state);

  int m_bInit = 0;
  bool m_bWaveOut = false;  // a wave output exists (Ogg can play)
  bool m_bMidiOut = false;  // a MIDI output exists
  char (*m_pOggNames)[kBgmOggNameSize] = nullptr;
  char (*m_pMidiNames)[kBgmMidiNameSize] = nullptr;
  int m_nTableSize = 0;
  int m_nCurrent = -1;
  cVector<int> m_Kinds;
  cVector<int> m_SlotStates;
};
