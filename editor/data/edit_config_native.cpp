#include "editor/data/edit_config.h"

// Without a display the bounds are those of a common desktop.
void WindowPosScreenSize(int& width, int& height) {
  width = 1024;
  height = 768;
}
