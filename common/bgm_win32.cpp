/*
 * Drives background music over two back ends. Init loads the Vox library, probes for wave and MIDI
 * outputs and builds the slots. SetFile sorts each entry of the caller's name tables into a kind
 * by its extension. Play picks the back end by that kind, stops the other back end and records
 * which slot sounds. A failed Play leaves every slot silent and no current entry, and every call
 * except Init does nothing until Init has run.
 */
#include "common/bgm_win32.h"

#include <mmsystem.h>

#include <cstring>

#include "common/log.h"
#include "common/paths.h"
#include "common/strings.h"

namespace {

// Copies text into a name buffer of size bytes; a text that does not fit
// leaves the buffer empty (never a cut path).
bool CopyName(char* out, int size, const char* text) {
  // Example: with a size of 260, a 260-character text needs 261 bytes and is refused.
  size_t n = std::strlen(text);
  if (n >= static_cast<size_t>(size)) {
    out[0] = '\0';
    return false;
  }
  std::memcpy(out, text, n + 1);
  return true;
}

}  // namespace

int cBgmPlayer::Init(const cBgmInitParam& param) {
  // Set first so that the SetSlots call below, which returns early while uninitialised, does its
  // work; the Vox failure path clears it again.
  m_bInit = 1;
  m_Midi.DeleteAll();
  m_Midi.SetSlots(0);
  m_SlotStates.clear();
  if (!m_Vox.Init()) {
    EcLog("m_Vox.Init失敗！");
    m_bInit = 0;
    return 0;
  }
  // A missing output is said once here; Play then leaves that back end out
  // instead of failing (and reporting) on every request.
  m_bWaveOut = waveOutGetNumDevs() > 0;
  m_bMidiOut = midiOutGetNumDevs() > 0;
  if (!m_bWaveOut) Log("Sound : 音楽の wave 出力がありません。Ogg の音楽なしで続けます");
  if (!m_bMidiOut) Log("Sound : MIDI 出力がありません。MIDI の音楽なしで続けます");
  SetSlots(param.m_nSlots);
  m_pOggNames = param.m_pOggNames;
  m_pMidiNames = param.m_pMidiNames;
  // Without both tables the size is zero, so SetFile and Play refuse every entry.
  m_nTableSize = (m_pOggNames && m_pMidiNames && param.m_nTableSize > 0) ? param.m_nTableSize : 0;
  m_Kinds.assign(m_nTableSize, kTryOggThenMidi);
  m_nCurrent = -1;
  return 1;
}

int cBgmPlayer::SetSlots(int n) {
  if (!m_bInit) return 1;
  if (n < 0) n = 0;
  m_Midi.SetSlots(n);
  m_SlotStates.assign(n, kSilent);
  m_Vox.Create(n);
  return 1;
}

int cBgmPlayer::SetFile(int entry, const char* path) {
  if (!m_bInit) return 1;
  if (entry < 0 || entry >= m_nTableSize || !path) return 0;
  char* ogg = m_pOggNames[entry];
  char* midi = m_pMidiNames[entry];
  char ext[kPathBufferSize];
  // The kind is reset first, so a rename that fails leaves the entry as try Ogg then MIDI.
  m_Kinds[entry] = kTryOggThenMidi;
  if (!PathGetExt(ext, path)) {
    ogg[0] = midi[0] = '\0';
    return 0;
  }
  if (std::strcmp(ext, "mid") == 0 || std::strcmp(ext, "MID") == 0) {
    char name[kPathBufferSize];
    if (!PathChangeExt(name, path, "mid") || !CopyName(midi, kBgmMidiNameSize, name)) return 0;
    m_Kinds[entry] = kMidiOnly;
    return 1;
  }
  if (std::strcmp(ext, "ogg") == 0 || std::strcmp(ext, "OGG") == 0) {
    if (!CopyName(ogg, kBgmOggNameSize, path)) return 0;
    m_Kinds[entry] = kOggOnly;
    return 1;
  }
  // An unknown extension keeps the kind at try Ogg then MIDI, with the same path in both names,
  // though the result is 0.
  CopyName(ogg, kBgmOggNameSize, path);
  CopyName(midi, kBgmMidiNameSize, path);
  return 0;
}

void cBgmPlayer::SetState(int slot, int state) {
  // Starting or stopping either back end silences whatever played on any
  // slot, so the other slots are silent now.
  m_SlotStates.Fill(kSilent);
  if (m_SlotStates.InRange(slot)) m_SlotStates[slot] = state;
}

int cBgmPlayer::Play(int slot, int entry, int loop, int midi_stop_mode, int force) {
  if (!m_bInit) return 1;
  // A failed Play sets m_nCurrent to -1, so a retry of the same entry is not skipped here.
  if (entry == m_nCurrent && !force) return 1;
  m_nCurrent = entry;
  if (m_SlotStates.InRange(slot) && entry >= 0 && entry < m_nTableSize) {
    const char* ogg = m_pOggNames[entry];
    const char* midi = m_pMidiNames[entry];
    switch (m_Kinds[entry]) {
      case kTryOggThenMidi:
        if (m_bWaveOut && m_Vox.Play(slot, ogg, loop)) {
          SetState(slot, kPlayingOgg);
          m_Midi.StopAll(midi_stop_mode);
          return 1;
        }
        if (m_bMidiOut && m_Midi.Play(slot, midi, loop)) {
          SetState(slot, kPlayingMidi);
          m_Vox.Stop();
          return 1;
        }
        break;
      case kOggOnly:
        if (m_bWaveOut && m_Vox.Play(slot, ogg, loop)) {
          SetState(slot, kPlayingOgg);
          m_Midi.StopAll(0);
          return 1;
        }
        break;
      case kMidiOnly:
        if (m_bMidiOut && m_Midi.Play(slot, midi, loop)) {
          SetState(slot, kPlayingMidi);
          m_Vox.Stop();
          return 1;
        }
        break;
    }
  }
  // Slot -1 is out of range, so SetState leaves every slot silent.
  SetState(-1, kSilent);
  m_nCurrent = -1;
  m_Vox.Stop();
  m_Midi.StopAll(0);
  return 0;
}

// m_nCurrent is kept, so playing the same entry again afterwards needs force.
void cBgmPlayer::Stop() {
  if (!m_bInit) return;
  m_Midi.StopAll(0);
  m_Vox.Stop();
  m_SlotStates.Fill(kSilent);
}

void cBgmPlayer::Release() {
  if (!m_bInit) return;
  m_Vox.Release();
  m_Midi.DeleteAll();
  m_bInit = 0;
}
