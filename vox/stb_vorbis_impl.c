/* The stb Vorbis decoder (public domain), compiled once into Vox.dll. */
#include "stb_vorbis.h"
