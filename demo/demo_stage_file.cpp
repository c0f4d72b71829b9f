#include "demo/demo_stage_file.h"

#include <cstdio>

#include "editor/data/data_paths.h"

std::string DemoStagePath(const std::string& root, const std::string& name) {
  const std::string folder = root.empty() ? std::string(".") : root;
  return folder + "\\data\\vesk\\" + name + "." + ExtStage + "_" + DATA_VERSION_TEXT;
}

bool SaveDemoStage(cEdStage& stage, const std::string& root, const std::string& name) {
  const std::string path = DemoStagePath(root, name);
  // A new user's Ctrl+Z steps back as far as the stage options allow.
  stage.m_nUndoDepth = kMaxUndoDepth;
  if (stage.Save(path.c_str())) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}
