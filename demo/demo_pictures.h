// The demo project's pictures: every sheet the Game's standard surface
// table and the Editor's project load name, drawn by code.
#pragma once
#include <string>
#include <vector>

struct cDemoPicture {
  std::string m_Path;  // relative to the project folder, '/' separators, UTF-8
  int m_Width, m_Height;
};

// Writes every picture below root; returns the list written (empty on the
// first failure, which is reported on stderr).
std::vector<cDemoPicture> WriteDemoPictures(const std::string& root);
