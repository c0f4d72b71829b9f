// Message boxes of both programs. Portable: they go through the system seam
// (recorded natively, so tests read them with SysRecordedMessages()).
// Owners are window handles passed as void* so portable code can hold them.
#pragma once

// Set by the Game's display layer while it shows full screen: the box is
// then shown by the display's own routine, which leaves the exclusive
// display for it. Null otherwise.
extern int (*MsgBoxDisplayHook)(void* owner, const char* text, const char* caption, unsigned type);

// The system message box with that owner (or the display hook's box).
int MsgBoxOwner(void* owner, const char* text, const char* caption, unsigned type);
// The same, owned by the active window.
int MsgBox(const char* text, const char* caption, unsigned type);
// Caption "エラー" and an OK button, owned by the active window.
int ErrorBox(const char* text);
// Formats into 1,024 bytes (longer texts are cut), then ErrorBox.
int ErrorBoxf(const char* format, ...);
// The same through MsgBoxOwner.
int ErrorBoxfOwner(void* owner, const char* format, ...);
// Like ErrorBoxf, but only while the error log is on; otherwise nothing is
// shown and the result is 0.
int DebugBoxf(const char* format, ...);
// "終了しますか？" / "終了確認" with Yes and No; 1 for Yes.
int ConfirmExit(void* owner);

// The active window of the calling thread (null natively), the owner of
// MsgBox and ErrorBox.
void* MsgBoxActiveWindow();
