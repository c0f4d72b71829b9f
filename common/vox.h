// The interface of Vox.dll, the Ogg Vorbis player library that the music
// player loads at run time (vox_win32.h). The library exports one function,
// CreateVox, which makes a player object; the program uses the object only
// through the virtual operations below, in this order. Shared by the
// library (vox/) and the program, so both see the same table of operations.
#pragma once
#include <cstdint>

class cVoxPlayer {
 public:
  // Loads an Ogg Vorbis file (closing one loaded before): 1 on success.
  virtual int Load(const char* path) = 0;
  // Plays the loaded file from its start: 1 when it started.
  virtual int Play() = 0;
  // Stops playing (the file stays loaded): 1.
  virtual int Stop() = 0;
  // Stops and closes the loaded file: 1.
  virtual int Close() = 0;
  // How many more times the file repeats after playing through once (0
  // plays it once; 2,147,483,647 repeats without end). Read by Play.
  virtual void SetLoop(int count) = 0;
  // Stops, closes and frees the object inside the library that made it.
  virtual void Delete() = 0;
  // State for tests and diagnostics: 1 while sound is being played.
  virtual int IsPlaying() = 0;
  // Sample frames decoded and handed to the sound device since Play.
  virtual int64_t PlayedFrames() = 0;

 protected:
  ~cVoxPlayer() = default;  // freed only by Delete
};

// The library's export: a new player object, or null.
typedef cVoxPlayer* (*VoxCreateFunction)();
#define VOX_CREATE_NAME "CreateVox"
