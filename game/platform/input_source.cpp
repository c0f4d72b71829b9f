/*
 * Keeps the installed input source; while none is set, the system source answers.
 */
#include "game/platform/input_source.h"

namespace {
cInputSource* g_pSource = nullptr;
}

cInputSource* GetInputSource() { return g_pSource ? g_pSource : SystemInputSource(); }

void SetInputSource(cInputSource* source) { g_pSource = source; }
