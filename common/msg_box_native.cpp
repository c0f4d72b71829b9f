/*
 * Natively there are no windows, so boxes have no owner.
 */
#include "common/msg_box.h"

void* MsgBoxActiveWindow() { return nullptr; }
