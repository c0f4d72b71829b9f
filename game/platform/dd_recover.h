// Recovery of lost video memory. Direct3D: a lost device is reset on the main
// thread inside the window message WM_DD_RESTORE, which the game thread sends
// (and waits for) when DDFlip reports the loss; every listed surface is then
// re-created. DirectDraw: lost surfaces are restored and reloaded by the
// thread that draws the frames.
#pragma once

// WM_USER + 100: the game thread's request to reset the Direct3D device.
enum : unsigned { WM_DD_RESTORE = 0x0400 + 100 };

// Main thread, handler of WM_DD_RESTORE: releases the device's video-memory
// objects, resets the device and re-creates them. 1 the device is usable
// again (DirectDraw mode: logged, 1), 0 the device is still lost or the reset
// failed; the caller asks again on a later frame. Surfaces re-created blank
// carry bRecreated until their owner draws them again.
int DDRestoreSurface();

// Game thread: sends WM_DD_RESTORE to the display's window and waits for the
// handler; its result (1 usable again, 0 not yet).
long DDRequestRestore();

// DirectDraw: when the primary surface is lost, restores it, the back
// buffer and every lost surface of the standard table, reloads the pictures
// of the restored video-memory surfaces and, at 8 bits, sets the palette from
// the base palette again. Direct3D: logged. Always true.
bool DDRestore();
