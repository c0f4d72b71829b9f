// The project defaults a demo stage is made with, and where and how it is
// saved (demo_stage_file.cpp).
#pragma once
#include <string>

#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

// The project's default options, set as ProjectDefaults while the object
// lives: the entries a demo stage places take their defaults from them.
class cDemoDefaults {
 public:
  cDemoDefaults() : m_pSaved(ProjectDefaults) { ProjectDefaults = &options; }
  ~cDemoDefaults() { ProjectDefaults = m_pSaved; }
  cDemoDefaults(const cDemoDefaults&) = delete;
  cDemoDefaults& operator=(const cDemoDefaults&) = delete;
  cEdPrjOption options;

 private:
  const cEdPrjOption* m_pSaved;
};

// The stage file data\vesk\<name> of the current version in a project
// folder (the current folder when root is empty).
std::string DemoStagePath(const std::string& root, const std::string& name);
// Saves stage as DemoStagePath(root, name): true when written, else prints
// the path and false.
bool SaveDemoStage(cEdStage& stage, const std::string& root, const std::string& name);
