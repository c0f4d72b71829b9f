// The DirectX diagnostics part of the Game's display report: the DirectX
// version and, per display device, chip, video memory, driver, DDI version,
// texture limits and acceleration switches, appended to the report log.
#pragma once

// Direct3D mode only (the display of DDInit must run Direct3D): appends the
// lines to the report log and returns 1; 0 in DirectDraw mode or when COM
// or the diagnostics provider cannot be had. Missing properties are left
// out. LogDisplayReport calls it after its own lines.
int LogDxDiagReport();
