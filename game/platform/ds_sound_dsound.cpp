/*
 * DirectSound back end of the sound interface. DS_Init opens the default output on a helper thread
 * with a timeout, sets priority cooperation and asks the primary buffer for the Game's format.
 * DS_LoadSounds pairs each sound record with its definition and builds it through DS_CreateSound,
 * which loads one static buffer with DS_LoadWave and adds DS_Duplicate copies that share its
 * samples. All calls share the module's DirectSound object and the remembered tables. DS_UnInit
 * frees the sounds of the remembered table before it releases the primary buffer and the object.
 */
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "common/log.h"

#include "game/platform/ds_sound.h"
#include "game/platform/ds_wave.h"
#include "game/platform/game_common.h"

namespace {

// Set only by a successful DS_Init, and reset to null on each of its failure paths and in
// DS_UnInit; a null value is what turns every other function into a no-op.
IDirectSound* g_lpDS = nullptr;
IDirectSoundBuffer* g_lpPrimary = nullptr;
HWND g_hWnd = nullptr;
// Borrowed, not owned: DS_UnInit walks this table, so it must still exist when DS_UnInit runs.
cSoundTable* g_pSounds = nullptr;
cSoundDefTable* g_pDefinitions = nullptr;

// Error-log line naming a file, cut to 255 characters.
void ReportFile(const char* format, const char* file) {
  char text[256];
  std::snprintf(text, sizeof text, format, file);
  EcLogText(text);
}

// Null for a null record, a record with no array, or an index outside 0 .. nCount - 1. A sound
// that failed halfway keeps nCount 0, so even its buffer 0 is not reached here.
IDirectSoundBuffer* BufferAt(DSSOUNDDATA* sound, int index) {
  if (!sound || !sound->lplpBuffer || index < 0 || index >= sound->nCount) return nullptr;
  return sound->lplpBuffer[index];
}

// How long start-up waits for the sound driver to open the default output.
const DWORD kOpenTimeoutMs = 3000;

// The default output opened on a thread of its own, so that a driver that
// never answers costs start-up kOpenTimeoutMs and not the whole Game. Whoever
// of the two threads comes last frees the block (and a late object).
struct cDsOpen {
  // Both threads try to move the state away from 0, and only one of them succeeds. If the thread
  // wins with 1, the waiter takes the result and frees the block. If the waiter wins with 2, the
  // thread's exchange fails and the thread frees both the block and any object it opened.
  std::atomic<int> state{0};  // 0 opening, 1 opened (or failed), 2 given up
  IDirectSound* lpDS = nullptr;
  HRESULT hr = E_FAIL;
};

DWORD WINAPI OpenThread(void* param) {
  cDsOpen* open = static_cast<cDsOpen*>(param);
  open->hr = DirectSoundCreate(nullptr, &open->lpDS, nullptr);
  if (FAILED(open->hr)) open->lpDS = nullptr;
  int expected = 0;
  if (!open->state.compare_exchange_strong(expected, 1)) {
    if (open->lpDS) open->lpDS->Release();
    delete open;
  }
  return 0;
}

// The default output: the object, or null with the reason in *hr
// (HRESULT_FROM_WIN32(ERROR_TIMEOUT) when the driver did not answer in time).
IDirectSound* OpenDefaultOutput(HRESULT* hr) {
  cDsOpen* open = new (std::nothrow) cDsOpen;
  if (!open) {
    *hr = E_OUTOFMEMORY;
    return nullptr;
  }
  HANDLE thread = CreateThread(nullptr, 0, OpenThread, open, 0, nullptr);
  if (!thread) {
    delete open;
    *hr = HRESULT_FROM_WIN32(GetLastError());
    return nullptr;
  }
  // The wait's result is ignored. The state decides instead, because the thread may finish just
  // after the timeout.
  WaitForSingleObject(thread, kOpenTimeoutMs);
  CloseHandle(thread);
  int expected = 0;
  // If the thread had already stored 1, the exchange fails and expected becomes 1. The object and
  // hr were written before that store, so reading them below is ordered after it.
  if (open->state.compare_exchange_strong(expected, 2)) {  // still opening: left to the thread
    *hr = HRESULT_FROM_WIN32(ERROR_TIMEOUT);
    return nullptr;
  }
  IDirectSound* ds = open->lpDS;
  *hr = open->hr;
  delete open;
  return ds;
}

// The one report-log line of a Game that goes on without sound effects.
void ReportNoOutput(const char* step, HRESULT hr) {
  Log("Sound : DirectSound の既定の出力を開けません (%s 0x%08lX)。効果音なしで続けます", step,
      (unsigned long)hr);
}

}  // namespace

bool DS_Init(void* window, int samples_per_second, int bits_per_sample, int channels) {
  HRESULT hr = S_OK;
  g_lpDS = OpenDefaultOutput(&hr);
  if (!g_lpDS) {
    EcLogText("DIRECTSOUNDCREATE_ERR!");
    ReportNoOutput("DirectSoundCreate", hr);
    return false;
  }
  // Each failure releases the object and resets it to null, so later calls stay no-ops.
  if (FAILED(hr = g_lpDS->SetCooperativeLevel((HWND)window, DSSCL_PRIORITY))) {
    EcLogText("SETCOOPERATIVELEVEL_ERR!");
    ReportNoOutput("SetCooperativeLevel", hr);
    g_lpDS->Release();
    g_lpDS = nullptr;
    return false;
  }
  DSBUFFERDESC desc = {};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
  if (FAILED(hr = g_lpDS->CreateSoundBuffer(&desc, &g_lpPrimary, nullptr))) {
    g_lpPrimary = nullptr;
    EcLogText("CREATESOUNDBUFFER_ERR!");
    ReportNoOutput("CreateSoundBuffer", hr);
    g_lpDS->Release();
    g_lpDS = nullptr;
    return false;
  }
  WAVEFORMATEX format = {};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = (WORD)channels;
  format.nSamplesPerSec = (DWORD)samples_per_second;
  // For the Game's 22050 Hz, 8 bits, 1 channel, this gives nBlockAlign 1 and 22050 bytes per
  // second. For 16-bit stereo it gives 4 and 88200.
  format.nBlockAlign = (WORD)(channels * (bits_per_sample / 8));
  format.nAvgBytesPerSec = (DWORD)samples_per_second * format.nBlockAlign;
  format.wBitsPerSample = (WORD)bits_per_sample;
  format.cbSize = sizeof(WAVEFORMATEX);
  g_lpPrimary->SetFormat(&format);  // a refused format keeps the device's own
  g_hWnd = (HWND)window;
  // A restart forgets any earlier tables until DS_LoadSounds passes new ones.
  g_pSounds = nullptr;
  g_pDefinitions = nullptr;
  return true;
}

void DS_UnInit() {
  if (!g_lpDS) return;
  if (g_pSounds)
    for (DSSOUNDDATA& sound : *g_pSounds) DS_FreeSound(&sound);
  if (g_lpPrimary) g_lpPrimary->Release();
  g_lpPrimary = nullptr;
  g_lpDS->Release();
  g_lpDS = nullptr;
  g_pSounds = nullptr;
  g_pDefinitions = nullptr;
}

int DS_LoadSounds(cSoundTable* sounds, cSoundDefTable* definitions, int master) {
  if (!g_lpDS) return 1;
  g_pSounds = sounds;
  g_pDefinitions = definitions;
  for (int i = 0; i < sounds->Size(); ++i) {
    DSSOUNDDATA& sound = (*sounds)[i];
    if (sound.lplpBuffer) continue;  // made before, or failed before
    const DSSOUNDDEF& def = definitions->At(i);
    // A non-zero master replaces every definition's volume. For example, with master -2000 every
    // sound is set to -2000 whatever its nVolume is.
    DS_CreateSound(&sound, def.szName, def.nCount, master ? master : def.nVolume);
  }
  return 1;
}

bool DS_CreateSound(DSSOUNDDATA* sound, const char* file, int count, int volume) {
  if (!g_lpDS) return true;
  // Any array the record already had is not released here. DS_LoadSounds only calls this for
  // records that have none.
  std::memset(sound, 0, sizeof *sound);
  // Buffer 0 must exist; one null pointer past the last ends the array so
  // that DS_FreeSound finds the buffers of a sound that failed halfway.
  if (count < 1) count = 1;
  // With count 3 there are four zeroed slots, and slot 3 stays null as the end mark.
  sound->lplpBuffer = new (std::nothrow) IDirectSoundBuffer*[count + 1]();
  if (!sound->lplpBuffer) {
    ReportFile("%sのメモリ確保失敗！", file);
    return false;
  }
  // On failure the array remains and nCount stays 0. DS_LoadSounds therefore skips this sound from
  // then on, and DS_Play ignores it.
  if (!DS_LoadWave(&sound->lplpBuffer[0], file)) return false;
  for (int j = 1; j < count; ++j)
    if (!DS_Duplicate(&sound->lplpBuffer[j], sound->lplpBuffer[0])) {
      sound->lplpBuffer[j] = nullptr;
      ReportFile("%sのメモリ共用バッファの生成失敗！", file);
      return false;
    }
  // nCount is set only once every buffer exists, so a half-built sound never plays.
  sound->nCount = count;
  std::snprintf(sound->szName, sizeof sound->szName, "%s", file);
  if (volume != 0)
    for (int j = 0; j < count; ++j) DS_SetVolume(sound, j, volume, 0);
  return true;
}

void DS_FreeSound(DSSOUNDDATA* sound) {
  if (!g_lpDS || !sound->lplpBuffer) return;
  IDirectSoundBuffer** buffers = sound->lplpBuffer;
  // The duplicates first (up to the first missing one), then the owner.
  if (buffers[0])
    for (int j = 1; buffers[j]; ++j) buffers[j]->Release();
  if (buffers[0]) buffers[0]->Release();
  delete[] buffers;
  sound->lplpBuffer = nullptr;
  sound->nCount = 0;
  sound->nNext = 0;
}

bool DS_LoadWave(IDirectSoundBuffer** buffer, const char* file) {
  if (!g_lpDS) return true;
  DSWAVEDATA wave;
  if (!DS_ReadWave(file, &wave)) {
    ReportFile("%s読み込み失敗！", file);
    return false;
  }
  WAVEFORMATEX format = {};
  format.wFormatTag = wave.Format.wFormatTag;
  format.nChannels = wave.Format.nChannels;
  format.nSamplesPerSec = wave.Format.nSamplesPerSec;
  format.nAvgBytesPerSec = wave.Format.nAvgBytesPerSec;
  format.nBlockAlign = wave.Format.nBlockAlign;
  format.wBitsPerSample = wave.Format.wBitsPerSample;
  format.cbSize = 0;  // PCM has no extra bytes
  DSBUFFERDESC desc = {};
  desc.dwSize = sizeof desc;
  // Static: the whole sound sits in one buffer, sized to the data chunk.
  desc.dwFlags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME |
                 DSBCAPS_GETCURRENTPOSITION2;
  desc.dwBufferBytes = wave.dwSize;
  desc.lpwfxFormat = &format;
  if (FAILED(g_lpDS->CreateSoundBuffer(&desc, buffer, nullptr))) {
    *buffer = nullptr;
    DS_FreeWave(&wave);
    ReportFile("%s生成失敗！", file);
    return false;
  }
  void* part1 = nullptr;
  void* part2 = nullptr;
  DWORD size1 = 0, size2 = 0;
  if (SUCCEEDED((*buffer)->Lock(0, 0, &part1, &size1, &part2, &size2, DSBLOCK_ENTIREBUFFER))) {
    // At most the data chunk's size is copied, even if the locked part is larger.
    std::memcpy(part1, wave.lpData, size1 < wave.dwSize ? size1 : wave.dwSize);
    (*buffer)->Unlock(part1, size1, part2, size2);
  }
  // The buffer now holds its own copy of the samples, so the file's copy is freed.
  DS_FreeWave(&wave);
  return true;
}

void DS_Play(DSSOUNDDATA* sound, unsigned flags) {
  if (!g_lpDS || !sound || !sound->lplpBuffer || sound->nCount < 1) return;
  // A record set from outside may hold any nNext, so it is brought back into range.
  if (sound->nNext < 0 || sound->nNext >= sound->nCount) sound->nNext = 0;
  IDirectSoundBuffer* buffer = sound->lplpBuffer[sound->nNext];
  if (!buffer) return;
  // Stopping and rewinding lets a buffer that is still playing start again from the beginning.
  buffer->Stop();
  buffer->SetCurrentPosition(0);
  buffer->Play(0, 0, flags);
  // Round robin: with nCount 3, successive plays use buffers 0, 1, 2, 0, and so on.
  if (++sound->nNext >= sound->nCount) sound->nNext = 0;
}

int DS_SetVolume(DSSOUNDDATA* sound, int index, int volume, unsigned char relative) {
  if (!g_lpDS) return 0;
  IDirectSoundBuffer* buffer = BufferAt(sound, index);
  if (!buffer) return 0;
  // The sum is widened so that adding the current volume cannot wrap. For example, a current -9000
  // plus a relative -2000 gives -11000, which clamps to -10000.
  long long v = volume;
  // Only 1 means relative; any other non-zero value is treated as absolute.
  if (relative == 1) v += DS_GetVolume(sound, index);
  if (v < DS_VOLUME_MIN) v = DS_VOLUME_MIN;
  if (v > DS_VOLUME_MAX) v = DS_VOLUME_MAX;
  buffer->SetVolume((LONG)v);
  return (int)v;
}

int DS_GetVolume(DSSOUNDDATA* sound, int index) {
  if (!g_lpDS) return 0;
  IDirectSoundBuffer* buffer = BufferAt(sound, index);
  if (!buffer) return 0;
  LONG volume = 0;
  // A failed read reports 0, the same as no buffer.
  if (FAILED(buffer->GetVolume(&volume))) return 0;
  return (int)volume;
}

bool DS_Duplicate(IDirectSoundBuffer** buffer, IDirectSoundBuffer* shared) {
  if (!g_lpDS) return true;
  // A null shared buffer gives false without calling DirectSound.
  return shared && SUCCEEDED(g_lpDS->DuplicateSoundBuffer(shared, buffer));
}

void DS_PlayCursorSound(unsigned direction, int axes, int index) {
  if (!g_lpDS || !g_pSounds || !g_pSounds->InRange(index)) return;
  DSSOUNDDATA* sound = &(*g_pSounds)[index];
  if ((axes & 1) && (direction & 3)) DS_Play(sound, 0);
  // With axes 3 and both a horizontal and a vertical bit held, the sound plays twice and takes two
  // successive buffers. With one buffer, the second play restarts the first.
  if ((axes & 2) && (direction & 12)) DS_Play(sound, 0);
}
