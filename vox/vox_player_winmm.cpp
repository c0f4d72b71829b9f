// Vox.dll: Ogg Vorbis files played through the system's wave output. A
// player reads its file into memory and opens it with the header check of
// vox/ogg_decoder.h, decodes it with the stb Vorbis decoder on a thread of its own
// and keeps a few short buffers queued at the wave device, refilling each as
// the device hands it back; at the end of the file it starts again from the
// beginning while repeats are left.
#include <windows.h>
#include <mmsystem.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <new>

#include "common/vox.h"
#include "vox/ogg_decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include "stb_vorbis.h"

namespace {

const int kBufferCount = 4;
const int kBufferMs = 100;
const DWORD kThreadEndMs = 2000;

class cVoxWavePlayer final : public cVoxPlayer {
 public:
  cVoxWavePlayer() = default;

  int Load(const char* path) override {
    Close();
    if (!path || !*path) return 0;
    if (!m_Ogg.OpenFile(path)) return 0;
    stb_vorbis_info info = stb_vorbis_get_info(m_Ogg.Vorbis());
    if (info.channels < 1 || info.sample_rate < 1000 || info.sample_rate > 192000) {
      Close();
      return 0;
    }
    m_nChannels = info.channels >= 2 ? 2 : 1;  // more channels are mixed down to two
    m_nRate = static_cast<int>(info.sample_rate);
    return 1;
  }

  int Play() override {
    Stop();
    if (!m_Ogg.Vorbis()) return 0;
    stb_vorbis_seek_start(m_Ogg.Vorbis());
    m_nRepeatsLeft = m_nLoopCount;
    m_PlayedFrames = 0;

    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(m_nChannels);
    format.nSamplesPerSec = static_cast<DWORD>(m_nRate);
    format.wBitsPerSample = 16;
    format.nBlockAlign = static_cast<WORD>(m_nChannels * 2);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    m_hDone = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    m_hQuit = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!m_hDone || !m_hQuit ||
        waveOutOpen(&m_hWave, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(m_hDone), 0,
                    CALLBACK_EVENT) != MMSYSERR_NOERROR) {
      m_hWave = nullptr;
      FreeHandles();
      return 0;
    }
    m_nFramesPerBuffer = m_nRate * kBufferMs / 1000;
    for (int i = 0; i < kBufferCount; ++i) {
      m_Samples[i] = new (std::nothrow) short[m_nFramesPerBuffer * m_nChannels];
      m_Headers[i] = WAVEHDR();
    }
    m_bEnded = false;
    m_bPassHasFrames = false;
    m_bPlaying = true;
    m_hThread = CreateThread(nullptr, 0, ThreadMain, this, 0, nullptr);
    if (!m_hThread) {
      m_bPlaying = false;
      Stop();
      return 0;
    }
    return 1;
  }

  int Stop() override {
    if (m_hThread) {
      SetEvent(m_hQuit);
      // The thread answers within one buffer's time; one stuck in a sound
      // driver that never returns is cut off rather than waited for.
      if (WaitForSingleObject(m_hThread, kThreadEndMs) == WAIT_TIMEOUT) TerminateThread(m_hThread, 0);
      CloseHandle(m_hThread);
      m_hThread = nullptr;
    }
    if (m_hWave) {
      waveOutReset(m_hWave);
      for (int i = 0; i < kBufferCount; ++i)
        if (m_Headers[i].dwFlags & WHDR_PREPARED)
          waveOutUnprepareHeader(m_hWave, &m_Headers[i], sizeof(WAVEHDR));
      waveOutClose(m_hWave);
      m_hWave = nullptr;
    }
    for (int i = 0; i < kBufferCount; ++i) {
      delete[] m_Samples[i];
      m_Samples[i] = nullptr;
    }
    FreeHandles();
    m_bPlaying = false;
    return 1;
  }

  int Close() override {
    Stop();
    m_Ogg.Close();
    return 1;
  }

  void SetLoop(int count) override { m_nLoopCount = count < 0 ? 0 : count; }

  void Delete() override {
    Close();
    delete this;
  }

  int IsPlaying() override { return m_bPlaying ? 1 : 0; }
  int64_t PlayedFrames() override { return m_PlayedFrames; }

 private:
  ~cVoxWavePlayer() = default;

  void FreeHandles() {
    if (m_hDone) CloseHandle(m_hDone);
    if (m_hQuit) CloseHandle(m_hQuit);
    m_hDone = m_hQuit = nullptr;
  }

  // Decodes up to one buffer of frames, going back to the start of the file
  // while repeats are left: the number of frames decoded (0 at the very end).
  int Decode(short* out) {
    int frames = 0;
    while (frames < m_nFramesPerBuffer) {
      int n = stb_vorbis_get_samples_short_interleaved(m_Ogg.Vorbis(), m_nChannels, out + frames * m_nChannels,
                                                       (m_nFramesPerBuffer - frames) * m_nChannels);
      if (n > 0) {
        frames += n;
        m_bPassHasFrames = true;
        continue;
      }
      // A pass without a single frame would otherwise repeat here forever.
      if (m_nRepeatsLeft <= 0 || !m_bPassHasFrames) break;
      if (m_nRepeatsLeft != INT_MAX) --m_nRepeatsLeft;
      if (!stb_vorbis_seek_start(m_Ogg.Vorbis())) break;
      m_bPassHasFrames = false;
    }
    return frames;
  }

  // Queues buffer i with freshly decoded sound: false when nothing is left.
  bool Queue(int i) {
    if (m_bEnded || !m_Samples[i]) return false;
    int frames = Decode(m_Samples[i]);
    if (frames == 0) {
      m_bEnded = true;
      return false;
    }
    WAVEHDR& h = m_Headers[i];
    if (h.dwFlags & WHDR_PREPARED) waveOutUnprepareHeader(m_hWave, &h, sizeof h);
    h = WAVEHDR();
    h.lpData = reinterpret_cast<LPSTR>(m_Samples[i]);
    h.dwBufferLength = static_cast<DWORD>(frames * m_nChannels * 2);
    if (waveOutPrepareHeader(m_hWave, &h, sizeof h) != MMSYSERR_NOERROR ||
        waveOutWrite(m_hWave, &h, sizeof h) != MMSYSERR_NOERROR) {
      m_bEnded = true;
      return false;
    }
    m_PlayedFrames += frames;
    return true;
  }

  static DWORD WINAPI ThreadMain(void* self) {
    static_cast<cVoxWavePlayer*>(self)->Run();
    return 0;
  }

  void Run() {
    bool queued[kBufferCount] = {};
    for (int i = 0; i < kBufferCount; ++i) queued[i] = Queue(i);
    HANDLE waits[2] = {m_hQuit, m_hDone};
    for (;;) {
      bool any = false;
      for (int i = 0; i < kBufferCount; ++i) {
        if (queued[i] && (m_Headers[i].dwFlags & WHDR_DONE)) queued[i] = Queue(i);
        any = any || queued[i];
      }
      if (!any) break;  // played to the end
      if (WaitForMultipleObjects(2, waits, FALSE, kBufferMs) == WAIT_OBJECT_0) return;
    }
    m_bPlaying = false;
  }

  cOggDecoder m_Ogg;
  int m_nChannels = 0;
  int m_nRate = 0;
  int m_nLoopCount = 0;
  int m_nRepeatsLeft = 0;
  int m_nFramesPerBuffer = 0;
  HWAVEOUT m_hWave = nullptr;
  HANDLE m_hDone = nullptr;
  HANDLE m_hQuit = nullptr;
  HANDLE m_hThread = nullptr;
  WAVEHDR m_Headers[kBufferCount] = {};
  short* m_Samples[kBufferCount] = {};
  bool m_bEnded = false;
  bool m_bPassHasFrames = false;
  std::atomic<bool> m_bPlaying{false};
  std::atomic<int64_t> m_PlayedFrames{0};
};

}  // namespace

extern "C" __declspec(dllexport) cVoxPlayer* CreateVox() { return new (std::nothrow) cVoxWavePlayer(); }
