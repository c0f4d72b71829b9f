// The DirectX diagnostics part of the Game's display report: the DirectX
// version and, per display device, chip, video memory, driver, DDI version,
// texture limits and acceleration switches, appended to the report log.
#pragma once

// Direct3D mode only (the display of DDInit must run Direct3D): appends the
// lines to the report log and returns 1; 0 in DirectDraw mode or when COM
// or the diagnostics provider cannot be had. Missing properties are left
// out.
int LogDxDiagReport();

// The same report made on a worker thread, so that the start-up does not
// wait for the provider (gathering every DirectX fact of the system can
// take the better part of a second): the lines reach the log as one block when they are ready. 1
// when the worker started; 0 in DirectDraw mode or while one still runs.
// The Game starts it once its first frame is shown.
int StartDxDiagReport();
// Waits up to 200 ms for the worker of StartDxDiagReport, if any,
// and then stops it from writing (DDUnInit does: a closing program never
// waits for the whole report).
void FinishDxDiagReport();
