#include "game/platform/start_warmup.h"

#include <windows.h>
#include <d3d9.h>
#include <mmsystem.h>

namespace {
// The worker's result and the main thread's claim on it, under one lock.
struct cWarmDirect3D {
  CRITICAL_SECTION lock;
  HANDLE thread = nullptr;
  HANDLE sound = nullptr;
  IDirect3D9* object = nullptr;
  bool unwanted = false;  // taken, dropped or given up on: the worker's object goes
};
cWarmDirect3D* Warm = nullptr;

DWORD WINAPI MakeDirect3D(void*) {
  IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
  EnterCriticalSection(&Warm->lock);
  if (Warm->unwanted) {
    if (d3d) d3d->Release();
  } else {
    Warm->object = d3d;
  }
  LeaveCriticalSection(&Warm->lock);
  return 0;
}

// The sound drivers load on their first enumeration; the music player and
// DirectSound then find them ready. Only the program's end waits for this
// thread, and only for a bounded time.
DWORD WINAPI EnumerateSoundDevices(void*) {
  waveOutGetNumDevs();
  midiOutGetNumDevs();
  return 0;
}

// Takes the object out under the lock, marking it unwanted from now on.
IDirect3D9* ClaimObject() {
  EnterCriticalSection(&Warm->lock);
  IDirect3D9* d3d = Warm->object;
  Warm->object = nullptr;
  Warm->unwanted = true;
  LeaveCriticalSection(&Warm->lock);
  return d3d;
}
}  // namespace

void StartWarmUp() {
  if (Warm) return;
  Warm = new cWarmDirect3D();
  InitializeCriticalSection(&Warm->lock);
  Warm->thread = CreateThread(nullptr, 0, MakeDirect3D, nullptr, 0, nullptr);
  Warm->sound = CreateThread(nullptr, 0, EnumerateSoundDevices, nullptr, 0, nullptr);
}

IDirect3D9* TakeWarmDirect3D(uint32_t max_wait_ms) {
  if (!Warm || !Warm->thread) return nullptr;
  WaitForSingleObject(Warm->thread, max_wait_ms);
  return ClaimObject();
}

void DropWarmDirect3D() {
  if (!Warm) return;
  if (IDirect3D9* d3d = ClaimObject()) d3d->Release();
}

void FinishWarmUp(uint32_t max_wait_ms) {
  if (!Warm) return;
  DropWarmDirect3D();
  HANDLE threads[2];
  DWORD n = 0;
  if (Warm->thread) threads[n++] = Warm->thread;
  if (Warm->sound) threads[n++] = Warm->sound;
  if (n) WaitForMultipleObjects(n, threads, TRUE, max_wait_ms);
}
