// Picture files decoded ahead on worker threads: the start-up names the
// play scene's pictures before it sets up the display and the fonts, and
// the loaders then take each one decoded instead of reading it themselves.
// Portable.
#pragma once
#include <string>
#include <vector>

struct cBmpImage;

// Starts decoding files (relative to the current folder, as the loaders
// name them) on up to threads workers. A name listed n times serves n
// loads. An earlier prefetch still running is dropped first.
void BmpPrefetchStart(const std::vector<std::string>& files, int threads);

// BmpLoadFile through the prefetch: a file it holds a load for is taken
// from it (waiting for its worker), with the result the file's own
// decoding gave; any other file is read and decoded now.
int BmpLoadPrefetched(const char* file, cBmpImage& image);

// Waits until the workers have decoded every listed file no load took
// first.
void BmpPrefetchWait();

// Waits for the workers and frees every picture not taken.
void BmpPrefetchDrop();
