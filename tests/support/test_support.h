// Helpers shared by the test programs of both build trees.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Runs each test in a fresh empty folder as the current directory (the
// project folder of the code under test) and restores the old one after.
class cTempDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string m_OldDir, m_Dir;
};

// Whole-file helpers by project path (backslash separators).
std::vector<uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool FileExists(const std::string& path);
// Creates every folder of a project path such as "data\\database\\".
void MakeFolders(const std::string& path);
// The lines of a text file without their line breaks.
std::vector<std::string> ReadLines(const std::string& path);
// Little-endian bytes of a 32-bit word, for exact-byte expectations.
std::vector<uint8_t> Le32(uint32_t v);
