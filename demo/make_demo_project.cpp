// Writes the demo project that the README's run command opens: the project
// folder tree now; its data files and assets as the data model and the
// platform layer grow. Everything in it is made here, nothing is copied.
// Usage: make_demo_project FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_demo_project FOLDER\n");
    return 2;
  }
  const fs::path root = argv[1];
  const char* folders[] = {"data", "data/database", "data/vesk", "data/wyle", "default",
                           "bmp", "wave", "bgm", "user_data", "e_data", "e_bmp"};
  for (const char* f : folders) fs::create_directories(root / f);
  std::printf("demo project in %s\n", root.string().c_str());
  return 0;
}
