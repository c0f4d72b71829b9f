// Sound effects through DirectSound: each sound is a PCM WAVE file loaded
// once into a static secondary buffer; a sound that may overlap itself has
// further buffers that share its samples (DuplicateSoundBuffer), and
// successive plays take the buffers in turn. Every operation first tests
// whether DirectSound was started; without it, it does nothing and reports
// success. The native build has no DirectSound: DS_Init fails there and
// everything else does nothing.
#pragma once
#include "common/containers.h"

struct IDirectSoundBuffer;

// One sound. A new record is all zero (no buffers).
struct DSSOUNDDATA {
  char szName[260];                 // the WAVE file it was loaded from
  IDirectSoundBuffer** lplpBuffer;  // buffer 0 owns the samples, 1 .. count - 1 share them
  int nCount;                       // buffers; 0 until the sound is complete
  int nNext;                        // buffer the next play uses
};

// One sound definition, index for index with the sound table.
struct DSSOUNDDEF {
  char szName[260];  // WAVE file path
  int nCount;        // buffers to create (the Game shell sets 1)
  int nVolume;       // hundredths of a decibel, -10000 .. 0; 0 = no change
  int nUse;          // set to 1 by the Game shell; not read here
};

typedef cVector<DSSOUNDDATA> cSoundTable;
typedef cVector<DSSOUNDDEF> cSoundDefTable;

enum { DS_VOLUME_MIN = -10000, DS_VOLUME_MAX = 0 };

// Starts DirectSound at priority level on the window with a primary buffer
// of that format (the Game: 22050, 8, 1). False with an error-log line
// ("DIRECTSOUNDCREATE_ERR!" ...) and one report-log line "Sound : ..."
// naming the step when it cannot; a driver that does not open the default
// output within 3 s counts as failed.
bool DS_Init(void* window, int samples_per_second, int bits_per_sample, int channels);
// Frees every sound of the remembered table, then DirectSound.
void DS_UnInit();
// Remembers both tables and creates every sound that has no buffer array
// yet (a sound that failed once is not tried again until DS_FreeSound),
// with master as the volume when it is not 0. The definition table must be
// at least as long as the sound table. 1.
int DS_LoadSounds(cSoundTable* sounds, cSoundDefTable* definitions, int master);
// Loads file into a new buffer and makes count - 1 duplicates of it (a
// count below 1 makes one buffer); volume 0 leaves the buffers' volume.
bool DS_CreateSound(DSSOUNDDATA* sound, const char* file, int count, int volume);
// Releases the duplicates, then the owner of the samples, and clears the record.
void DS_FreeSound(DSSOUNDDATA* sound);
// A static secondary buffer holding the file's samples in its own format.
bool DS_LoadWave(IDirectSoundBuffer** buffer, const char* file);
// Stops, rewinds and plays the sound's next buffer (flags: DSBPLAY_ values,
// 0 = once); the (count + 1)-th play restarts the oldest one.
void DS_Play(DSSOUNDDATA* sound, unsigned flags);
// Sets buffer index's volume (relative: added to its current volume),
// clamped to -10000 .. 0; the volume set, or 0 when there is no buffer.
int DS_SetVolume(DSSOUNDDATA* sound, int index, int volume, unsigned char relative);
// Buffer index's volume, 0 when there is none.
int DS_GetVolume(DSSOUNDDATA* sound, int index);
// A new buffer sharing the samples of shared.
bool DS_Duplicate(IDirectSoundBuffer** buffer, IDirectSoundBuffer* shared);
// Menus: plays sound index of the remembered table once when axes bit 1 is
// set and left or right is held, and once more when axes bit 2 is set and
// up or down is held.
void DS_PlayCursorSound(unsigned direction, int axes, int index);
