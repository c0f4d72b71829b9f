// Names of the standard window messages, for the error log's message trace.
#pragma once

// The message's name ("WM_COMMAND") for the standard messages from WM_NULL
// to WM_USER, else its decimal number (in a buffer of the calling thread,
// valid until its next call).
const char* GetMessageName(unsigned message);
