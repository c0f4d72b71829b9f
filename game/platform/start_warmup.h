// Start-up work done beside the Game's own first steps: the Direct3D object
// (whose first creation sets up the whole graphics stack and takes the
// longest of any start-up step), the sound drivers' first enumeration and
// the joystick's first reading.
// Windows only; the native tree has no start-up.
#pragma once
#include <cstdint>

struct IDirect3D9;
struct IDirectDraw7;

// Starts the worker threads; called once, first thing once the program
// holds its single instance (a refused copy starts none).
// direct3d: the display mode expected; DirectDraw mode's worker makes the
// DirectDraw object instead (the same graphics stack set up), which the
// DirectDraw display then takes.
void StartWarmUp(bool direct3d = true);

// The Direct3D object made ahead, waiting for it up to max_wait_ms; null
// when none was started, it failed, or it is not ready by then (the caller
// then makes its own). Taken once: later calls return null.
IDirect3D9* TakeWarmDirect3D(uint32_t max_wait_ms);

// The DirectDraw object made ahead (StartWarmUp(false)), waiting for it up
// to max_wait_ms; null as TakeWarmDirect3D. Taken once.
IDirectDraw7* TakeWarmDirectDraw(uint32_t max_wait_ms);

// The object made ahead is not wanted (the other mode, or taken already):
// released now, or by its worker when it is made.
void DropWarmDirect3D();

// Waits up to max_wait_ms for the Direct3D object's worker to end, leaving
// the object where it is. DirectDraw mode calls it before its own set-up:
// both set up the same graphics stack, and side by side under Wine each
// waits on the other, so that the pair takes longer than one after the other.
void WaitWarmDirect3D(uint32_t max_wait_ms);

// "Time : Warm-up <job> S-E ms" lines in the report log: when each worker's
// job began and ended (E missing while it runs), in milliseconds since the
// process began.
void LogWarmUpTimes();

// At program end: drops the object and gives the workers up to max_wait_ms
// to finish, so that none is cut off inside a driver as the process ends.
void FinishWarmUp(uint32_t max_wait_ms);

// Calls FinishWarmUp on every way out of the scope it guards.
class cWarmUpGuard {
 public:
  explicit cWarmUpGuard(uint32_t max_wait_ms) : m_nMaxWaitMs(max_wait_ms) {}
  ~cWarmUpGuard() { FinishWarmUp(m_nMaxWaitMs); }
  cWarmUpGuard(const cWarmUpGuard&) = delete;
  cWarmUpGuard& operator=(const cWarmUpGuard&) = delete;

 private:
  uint32_t m_nMaxWaitMs;
};
