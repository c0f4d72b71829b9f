// The DirectX diagnostics part of the Game's display report: the DirectX
// version and, per display device, chip, video memory, driver, DDI version,
// texture limits and acceleration switches, appended to the report log.
#pragma once

// Direct3D mode only (the display of DDInit must run Direct3D): appends the
// lines to the report log and returns 1; 0 in DirectDraw mode or when COM
// or the diagnostics provider cannot be had. Missing properties are left
// out.
int LogDxDiagReport();

// The same report gathered on a thread of its own, so that the slow
// diagnostics do not hold up start-up: its lines follow in the report log
// as one block once gathered. 0 in DirectDraw mode; gathers at once when no
// thread can be started.
int StartDxDiagReport();
// Waits up to nMaxMs for the thread of StartDxDiagReport (nothing when none
// runs); called before the display is shut down.
void WaitDxDiagReport(unsigned nMaxMs);
