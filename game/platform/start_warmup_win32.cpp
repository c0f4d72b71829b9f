#include "game/platform/start_warmup.h"

#include <windows.h>
#include <d3d9.h>
#include <ddraw.h>
#include <mmsystem.h>

#include "common/log.h"
#include "common/system_info.h"

namespace {
// When one worker's job began and ended, in milliseconds since the process
// began (0 = not yet).
struct cJobTimes {
  uint32_t start = 0;
  uint32_t end = 0;
};

// The worker's result and the main thread's claim on it, under one lock.
struct cWarmDirect3D {
  CRITICAL_SECTION lock;
  HANDLE thread = nullptr;
  HANDLE sound = nullptr;
  IDirect3D9* object = nullptr;
  IDirectDraw7* ddraw = nullptr;  // made instead when DirectDraw is expected
  bool made_ddraw = false;  // the worker makes the DirectDraw object
  bool unwanted = false;  // taken, dropped or given up on: the worker's object goes
  cJobTimes direct3d_times, sound_times, joystick_times;
};
cWarmDirect3D* Warm = nullptr;

// Sets one of the job times to now, under the lock.
void NoteNow(uint32_t& field) {
  const uint32_t now = ProcessUptimeMs();
  EnterCriticalSection(&Warm->lock);
  field = now ? now : 1;
  LeaveCriticalSection(&Warm->lock);
}

DWORD WINAPI MakeDirect3D(void*) {
  NoteNow(Warm->direct3d_times.start);
  IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
  NoteNow(Warm->direct3d_times.end);
  EnterCriticalSection(&Warm->lock);
  if (Warm->unwanted) {
    if (d3d) d3d->Release();
  } else {
    Warm->object = d3d;
  }
  LeaveCriticalSection(&Warm->lock);
  return 0;
}

DWORD WINAPI MakeDirectDraw(void*) {
  NoteNow(Warm->direct3d_times.start);
  IDirectDraw7* dd = nullptr;
  if (FAILED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr))) dd = nullptr;
  NoteNow(Warm->direct3d_times.end);
  EnterCriticalSection(&Warm->lock);
  if (Warm->unwanted) {
    if (dd) dd->Release();
  } else {
    Warm->ddraw = dd;
  }
  LeaveCriticalSection(&Warm->lock);
  return 0;
}

// The sound drivers load on their first enumeration; the music player and
// DirectSound then find them ready. The joystick's first reading looks for
// the input devices (under Wine tens of milliseconds), which the first
// frame's input poll would otherwise wait for. Only the program's end waits
// for this thread, and only for a bounded time.
DWORD WINAPI EnumerateDevices(void*) {
  NoteNow(Warm->sound_times.start);
  waveOutGetNumDevs();
  midiOutGetNumDevs();
  NoteNow(Warm->sound_times.end);
  NoteNow(Warm->joystick_times.start);
  JOYINFOEX info = {};
  info.dwSize = sizeof info;
  info.dwFlags = JOY_RETURNX | JOY_RETURNY | JOY_RETURNBUTTONS;
  joyGetPosEx(JOYSTICKID1, &info);
  NoteNow(Warm->joystick_times.end);
  return 0;
}

// Takes the object out under the lock, marking it unwanted from now on.
IDirect3D9* ClaimObject(IDirectDraw7** ddraw = nullptr) {
  EnterCriticalSection(&Warm->lock);
  IDirect3D9* d3d = Warm->object;
  Warm->object = nullptr;
  IDirectDraw7* dd = Warm->ddraw;
  Warm->ddraw = nullptr;
  Warm->unwanted = true;
  LeaveCriticalSection(&Warm->lock);
  if (ddraw)
    *ddraw = dd;
  else if (dd)
    dd->Release();
  return d3d;
}

void LogJob(const char* name, const cJobTimes& t) {
  if (!t.start) return;
  if (t.end)
    Log("Time : Warm-up %s %u-%u ms", name, (unsigned)t.start, (unsigned)t.end);
  else
    Log("Time : Warm-up %s %u- ms", name, (unsigned)t.start);
}
}  // namespace

void StartWarmUp(bool direct3d) {
  if (Warm) return;
  Warm = new cWarmDirect3D();
  InitializeCriticalSection(&Warm->lock);
  Warm->made_ddraw = !direct3d;
  Warm->thread = CreateThread(nullptr, 0, direct3d ? MakeDirect3D : MakeDirectDraw, nullptr, 0, nullptr);
  Warm->sound = CreateThread(nullptr, 0, EnumerateDevices, nullptr, 0, nullptr);
}

IDirect3D9* TakeWarmDirect3D(uint32_t max_wait_ms) {
  if (!Warm || !Warm->thread) return nullptr;
  WaitForSingleObject(Warm->thread, max_wait_ms);
  return ClaimObject();
}

IDirectDraw7* TakeWarmDirectDraw(uint32_t max_wait_ms) {
  if (!Warm || !Warm->thread || !Warm->made_ddraw) return nullptr;
  WaitForSingleObject(Warm->thread, max_wait_ms);
  IDirectDraw7* dd = nullptr;
  if (IDirect3D9* d3d = ClaimObject(&dd)) d3d->Release();
  return dd;
}

void WaitWarmDirect3D(uint32_t max_wait_ms) {
  if (Warm && Warm->thread) WaitForSingleObject(Warm->thread, max_wait_ms);
}

void DropWarmDirect3D() {
  if (!Warm) return;
  if (IDirect3D9* d3d = ClaimObject()) d3d->Release();
}

void LogWarmUpTimes() {
  if (!Warm) return;
  EnterCriticalSection(&Warm->lock);
  const cJobTimes direct3d = Warm->direct3d_times, sound = Warm->sound_times, joystick = Warm->joystick_times;
  LeaveCriticalSection(&Warm->lock);
  LogJob(Warm->made_ddraw ? "DirectDraw object" : "Direct3D object", direct3d);
  LogJob("sound devices", sound);
  LogJob("joystick", joystick);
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
