// MIDI files played through the system's MIDI stream on the MIDI mapper.
// A cMidiStream holds the converted image of one file (cMidiFile) and feeds
// it to the stream through two alternating 24,000-byte buffers; a player
// thread of its own refills them as they play out and restarts a looping
// song at its end. cMidiPlayer keeps one stream per music slot; one plays at
// a time.
#pragma once
#include <windows.h>
#include <mmsystem.h>

#include "common/containers.h"
#include "common/midi_file.h"

class cMidiStream : public cMidiFile {
 public:
  enum { kStopped = 0, kPlaying = 1, kPaused = 2 };

  // Loads the file and, when it has an image, opens the stream.
  explicit cMidiStream(const char* path);
  // Ends the player thread first, then resets, unprepares and closes the
  // stream and frees the buffers.
  ~cMidiStream() override;
  cMidiStream(const cMidiStream&) = delete;
  cMidiStream& operator=(const cMidiStream&) = delete;

  // Starts the player thread and opens the stream on the MIDI mapper with
  // the image's time division; the first buffer is filled. 1, or 0 (logged)
  // when the thread or the stream cannot be had.
  int Open();
  // Remembers the loop flag and plays (from the start, or on from a pause):
  // 1, or 0 when the stream is not open or cannot restart.
  int Play(int loop);
  // Mode 0: stop and rewind to the start (the first buffer filled again);
  // other modes: pause while playing.
  void Stop(int mode);

  bool IsOpen() const { return m_hStream != nullptr; }
  int State() const { return m_nState; }
  bool ThreadRunning() const;
  // Times the end marker has been reached (for tests and diagnostics).
  int EndCount() const { return m_nEndCount; }

 private:
  void FillBuffer();
  void OnPositionCallback(const MIDIHDR* header);
  void EndThread();
  void FreeBuffers();
  void LogFailure(const char* what, MMRESULT result);
  static unsigned __stdcall ThreadMain(void* self);

  HMIDISTRM m_hStream = nullptr;
  HANDLE m_hThread = nullptr;
  unsigned m_ThreadId = 0;
  MIDIHDR* m_pHeaders[2] = {};
  int m_nNext = 0;
  size_t m_Position = kMidiImageStart;
  uint32_t m_Carry = 0;
  volatile int m_nState = kStopped;
  volatile int m_bLoop = 0;
  volatile int m_nEndCount = 0;
  // The owning thread and the player thread both drive the stream.
  CRITICAL_SECTION m_Lock;
};

class cMidiPlayer {
 public:
  ~cMidiPlayer() { DeleteAll(); }
  // Resizes the list of slots (streams of removed slots are deleted).
  void SetSlots(int count);
  // cMidiStream::Stop (mode) on every stream.
  void StopAll(int mode);
  // Pauses and deletes every stream, then plays path (extension "mid") on
  // the slot: 1, or 0 when the file is unusable or cannot be played.
  int Play(int slot, const char* path, int loop);
  void DeleteAll();

  cVector<cMidiStream*> m_Streams;
};
