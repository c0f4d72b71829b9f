// The native build has no DirectSound: it never starts, so every other
// operation finds no DirectSound object and does nothing.
#include "game/platform/ds_sound.h"

bool DS_Init(void*, int, int, int) { return false; }
void DS_UnInit() {}
int DS_LoadSounds(cSoundTable*, cSoundDefTable*, int) { return 1; }
bool DS_CreateSound(DSSOUNDDATA*, const char*, int, int) { return true; }
void DS_FreeSound(DSSOUNDDATA*) {}
bool DS_LoadWave(IDirectSoundBuffer**, const char*) { return true; }
void DS_Play(DSSOUNDDATA*, unsigned) {}
int DS_SetVolume(DSSOUNDDATA*, int, int, unsigned char) { return 0; }
int DS_GetVolume(DSSOUNDDATA*, int) { return 0; }
bool DS_Duplicate(IDirectSoundBuffer**, IDirectSoundBuffer*) { return true; }
void DS_PlayCursorSound(unsigned, int, int) {}
