/*
 * Plays one converted MIDI image through a system MIDI stream using two buffers that take turns.
 * Open starts a player thread and opens the stream with CALLBACK_THREAD, so position callbacks
 * arrive as messages on that thread; it then queues the first buffer. Play restarts the stream
 * and, when starting from a stop, queues the second buffer. OnPositionCallback refills the next
 * free buffer, or at the end marker rewinds and replays a looping song. m_Lock keeps the owning
 * thread and the player thread from changing the position, carry, state and headers at the same
 * time. cMidiPlayer deletes every stream before it makes a new one.
 */
#include "common/midi_stream_winmm.h"

#include <process.h>

#include <cstring>

#include "common/log.h"
#include "common/mci_winmm.h"
#include "common/paths.h"

namespace {

// How long Open waits for the player thread's message queue, and how long
// the destructor waits for the thread to end before it is cut off.
const int kThreadStartMs = 5000;
// Both counts are turns of a loop that waits about 1 ms, so they are only approximate times.
const int kThreadEndMs = 2000;

// Holds a critical section for one scope.
class cLockScope {
 public:
  // A thread may enter a critical section it already holds, so Open, Play and Stop can call
  // FillBuffer, which also locks, while they hold the lock.
  explicit cLockScope(CRITICAL_SECTION& cs) : m_cs(cs) { EnterCriticalSection(&m_cs); }
  ~cLockScope() { LeaveCriticalSection(&m_cs); }

 private:
  CRITICAL_SECTION& m_cs;
};

}  // namespace

// The critical section is set up before anything can fail, so the destructor can always delete it;
// a failed Open only leaves IsOpen false.
cMidiStream::cMidiStream(const char* path) : cMidiFile() {
  InitializeCriticalSection(&m_Lock);
  Load(path);
  if (HasImage()) Open();
}

cMidiStream::~cMidiStream() {
  EndThread();  // no callback may touch the stream from here on
  if (m_hStream) {
    // A reset hands every queued buffer back, so none is still in the device's queue when it is
    // unprepared below.
    MMRESULT r = midiOutReset(reinterpret_cast<HMIDIOUT>(m_hStream));
    if (r != MMSYSERR_NOERROR) LogFailure("Reset", r);
    for (MIDIHDR* h : m_pHeaders) {
      // The headers are null when Open never ran, for example when there was no image.
      if (!h || !(h->dwFlags & MHDR_PREPARED)) continue;
      r = midiOutUnprepareHeader(reinterpret_cast<HMIDIOUT>(m_hStream), h, sizeof(MIDIHDR));
      if (r != MMSYSERR_NOERROR) LogFailure("Unprepare", r);
    }
    r = midiStreamClose(m_hStream);
    if (r != MMSYSERR_NOERROR) LogFailure("Close", r);
    m_hStream = nullptr;
  }
  // Runs after the close, once the device no longer holds any buffer.
  FreeBuffers();
  DeleteCriticalSection(&m_Lock);
}

void cMidiStream::LogFailure(const char* what, MMRESULT result) {
  char text[512];
  GetMciErrorText(result, text, sizeof text);
  LogBoth("Midi %s %s %s", m_strName.c_str(), what, text);
}

// Clearing each pointer makes a second call do nothing.
void cMidiStream::FreeBuffers() {
  for (MIDIHDR*& h : m_pHeaders) {
    if (!h) continue;
    delete[] h->lpData;
    delete h;
    h = nullptr;
  }
}

bool cMidiStream::ThreadRunning() const {
  // A wait with no timeout reports WAIT_TIMEOUT only while the thread has not yet ended.
  return m_hThread && WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT;
}

// WM_QUIT is posted on every turn because a post fails while the thread has no message queue;
// GetMessageA returning 0 ends ThreadMain.
void cMidiStream::EndThread() {
  if (!m_hThread) return;
  PostThreadMessageA(m_ThreadId, WM_QUIT, 0, 0);
  for (int waited = 0; WaitForSingleObject(m_hThread, 1) == WAIT_TIMEOUT; ++waited) {
    PostThreadMessageA(m_ThreadId, WM_QUIT, 0, 0);
    if (waited >= kThreadEndMs) {
      TerminateThread(m_hThread, 0);
      break;
    }
  }
  // The handle and id are cleared, so ThreadRunning and a later EndThread see no thread.
  CloseHandle(m_hThread);
  m_hThread = nullptr;
  m_ThreadId = 0;
}

int cMidiStream::Open() {
  // An open stream gives 1 and no image gives 0, and in both cases nothing is set up again.
  if (m_hStream || !HasImage()) return m_hStream != nullptr;
  for (MIDIHDR*& h : m_pHeaders) {
    h = new MIDIHDR();
    h->lpData = new char[kMidiStreamBufferSize]();
    h->dwBufferLength = kMidiStreamBufferSize;
  }
  // The first fill always uses header 0.
  m_nNext = 0;

  // The player thread, then a message to it until its queue exists; a
  // thread that ends or never answers does not keep us waiting.
  uintptr_t thread = _beginthreadex(nullptr, 0, ThreadMain, this, 0, &m_ThreadId);
  // _beginthreadex gives 0 on failure; a null handle then skips the wait, and ready stays false.
  m_hThread = reinterpret_cast<HANDLE>(thread);
  bool ready = false;
  for (int waited = 0; m_hThread && waited < kThreadStartMs; ++waited) {
    // The post succeeds only once the thread has a queue; ThreadMain ignores WM_APP.
    if (PostThreadMessageA(m_ThreadId, WM_APP, 0, 0)) {
      ready = true;
      break;
    }
    if (WaitForSingleObject(m_hThread, 1) != WAIT_TIMEOUT) break;
  }
  if (!ready) {
    LogFailure("Open", MMSYSERR_ERROR);
    EndThread();
    return 0;
  }

  // Without a single MIDI output the mapper has nothing to map to (and some
  // systems' mappers misbehave when asked), so it is not asked.
  UINT device = MIDI_MAPPER;
  // With no output device the open is reported as MMSYSERR_NODRIVER.
  MMRESULT r = midiOutGetNumDevs() == 0 ? MMSYSERR_NODRIVER : MMSYSERR_NOERROR;
  if (r == MMSYSERR_NOERROR)
    r = midiStreamOpen(&m_hStream, &device, 1, m_ThreadId, reinterpret_cast<DWORD_PTR>(this),
                       CALLBACK_THREAD);
  // Cleared so IsOpen is false and the destructor does not close a stream that never opened.
  if (r != MMSYSERR_NOERROR) {
    m_hStream = nullptr;
    LogFailure("Open", r);
    EndThread();
    return 0;
  }
  MIDIPROPTIMEDIV division = {sizeof(MIDIPROPTIMEDIV), Division()};
  r = midiStreamProperty(m_hStream, reinterpret_cast<LPBYTE>(&division), MIDIPROP_SET | MIDIPROP_TIMEDIV);
  // A division that cannot be set is only logged; the stream stays open.
  if (r != MMSYSERR_NOERROR) LogFailure("Property", r);

  cLockScope lock(m_Lock);
  m_Position = kMidiImageStart;
  m_Carry = 0;
  m_nState = kStopped;
  // A newly opened stream is paused, so this buffer waits for Play's midiStreamRestart.
  FillBuffer();
  return 1;
}

void cMidiStream::FillBuffer() {
  cLockScope lock(m_Lock);
  if (!m_hStream || m_Position >= m_Image.size()) return;
  MIDIHDR* h = m_pHeaders[m_nNext];
  // A buffer the device still holds cannot be rewritten; the next callback tries again.
  if (!h || (h->dwFlags & MHDR_INQUEUE)) return;
  HMIDIOUT out = reinterpret_cast<HMIDIOUT>(m_hStream);
  if (h->dwFlags & MHDR_PREPARED) midiOutUnprepareHeader(out, h, sizeof(MIDIHDR));
  char* data = h->lpData;
  // Zeroing clears the flags and offsets left by the last play; the data pointer is saved first
  // and then put back.
  std::memset(h, 0, sizeof(MIDIHDR));
  std::memset(data, 0, kMidiStreamBufferSize);
  h->lpData = data;
  h->dwBufferLength = kMidiStreamBufferSize;
  // m_Position and m_Carry move on, so the next fill continues exactly where this one stopped.
  h->dwBytesRecorded = static_cast<DWORD>(MidiFillStreamBuffer(
      m_Image, m_Position, m_Carry, reinterpret_cast<uint8_t*>(data), kMidiStreamBufferSize));
  // With nothing written the header stays unprepared and m_nNext is not flipped.
  if (!h->dwBytesRecorded) return;
  MMRESULT r = midiOutPrepareHeader(out, h, sizeof(MIDIHDR));
  if (r != MMSYSERR_NOERROR) {
    LogFailure("Prepare", r);
    return;
  }
  r = midiStreamOut(m_hStream, h, sizeof(MIDIHDR));
  if (r != MMSYSERR_NOERROR) LogFailure("Out", r);
  // Flipping only after a buffer was handed to the device makes fills take turns between 0 and 1.
  m_nNext ^= 1;
}

int cMidiStream::Play(int loop) {
  cLockScope lock(m_Lock);
  // The loop flag is kept even when the call then fails.
  m_bLoop = loop;
  if (!m_hStream) return 0;
  if (m_nState == kPlaying) return 1;
  MMRESULT r = midiStreamRestart(m_hStream);
  if (r != MMSYSERR_NOERROR) {
    LogFailure("Restart", r);
    return 0;
  }
  bool was_paused = m_nState == kPaused;
  m_nState = kPlaying;
  if (!was_paused) FillBuffer();  // the second buffer joins the first
  return 1;
}

void cMidiStream::Stop(int mode) {
  cLockScope lock(m_Lock);
  if (!m_hStream) return;
  if (mode == 0) {
    MMRESULT r = midiStreamStop(m_hStream);
    if (r != MMSYSERR_NOERROR) LogFailure("Stop", r);
    m_nState = kStopped;
    // The stopped stream hands its buffers back; wait for that briefly so
    // the first buffer can be filled again.
    for (int waited = 0; waited < 200; ++waited) {
      bool queued = false;
      for (MIDIHDR* h : m_pHeaders) queued = queued || (h && (h->dwFlags & MHDR_INQUEUE));
      if (!queued) break;
      Sleep(1);
    }
    // The stream stays stopped with header 0 refilled from the start until Play restarts it.
    m_Position = kMidiImageStart;
    m_Carry = 0;
    m_nNext = 0;
    FillBuffer();
  } else if (m_nState == kPlaying) {
    MMRESULT r = midiStreamPause(m_hStream);
    if (r != MMSYSERR_NOERROR) LogFailure("Pause", r);
    m_nState = kPaused;
  }
}

void cMidiStream::OnPositionCallback(const MIDIHDR* header) {
  cLockScope lock(m_Lock);
  if (!m_hStream) return;
  bool end = false;
  // The whole 12-byte event at dwOffset must lie within the recorded bytes before its event word
  // at +8 is read.
  if (header && header->lpData && header->dwOffset + 12 <= header->dwBytesRecorded) {
    DWORD event;
    std::memcpy(&event, header->lpData + header->dwOffset + 8, 4);
    // The 0x3F mask drops the callback and long flags. Example: 0x42002FFF gives low bits 0x2FFF
    // and type 0x02, so it is the end.
    end = (event & 0xFFFFFF) == kMidiEndMarker && ((event >> 24) & 0x3F) == kMevtNop;
  }
  if (end) {
    ++m_nEndCount;
    int loop = m_bLoop;
    // Stop(0) rewinds and refills the first buffer; Play then restarts the song and fills the
    // second buffer.
    Stop(0);
    if (loop) Play(1);
  } else if (m_nState == kPlaying) {
    // Any other callback tries to refill the next buffer, but only while playing.
    FillBuffer();
  }
}

unsigned __stdcall cMidiStream::ThreadMain(void* self) {
  cMidiStream* stream = static_cast<cMidiStream*>(self);
  MSG msg;
  // GetMessageA gives 0 for WM_QUIT and -1 on error, and either one ends the loop.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == MM_MOM_POSITIONCB)
      stream->OnPositionCallback(reinterpret_cast<const MIDIHDR*>(msg.lParam));
  }
  return 0;
}

void cMidiPlayer::SetSlots(int count) {
  if (count < 0) count = 0;
  // Streams of slots at count and beyond are deleted before the list is cut.
  for (int i = count; i < m_Streams.Size(); ++i) delete m_Streams[i];
  m_Streams.Resize(count, nullptr);
}

void cMidiPlayer::StopAll(int mode) {
  for (cMidiStream* s : m_Streams)
    if (s) s->Stop(mode);
}

void cMidiPlayer::DeleteAll() {
  for (cMidiStream*& s : m_Streams) {
    delete s;
    s = nullptr;
  }
}

int cMidiPlayer::Play(int slot, const char* path, int loop) {
  StopAll(1);
  DeleteAll();
  // Everything is already paused and deleted, so a refused call leaves nothing playing. PathHasExt
  // compares exactly, so only "mid" is accepted.
  if (!path || !PathHasExt(path, "mid") || !m_Streams.InRange(slot)) return 0;
  cMidiStream* stream = new cMidiStream(path);
  if (!stream->HasImage() || !stream->IsOpen()) {
    delete stream;
    return 0;
  }
  m_Streams[slot] = stream;
  if (!stream->Play(loop)) {
    // The slot is cleared before the delete, so it never points at a freed stream.
    m_Streams[slot] = nullptr;
    delete stream;
    return 0;
  }
  return 1;
}
