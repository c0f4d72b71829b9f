/*
 * Implements the shared test helpers. cTempDirTest gives each test a new, randomly named folder
 * under the system temp folder as its current directory, and clears the platform layer's recorded
 * messages and close-request count first. TearDown goes back to the old directory, then deletes
 * the folder. The file helpers pass each project path through Host, which applies PathWithSlashes
 * on non-Windows builds and leaves the path as it is on Windows.
 */
#include "tests/support/test_support.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "common/platform.h"
#include "common/paths.h"

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
// Every native test program also checks the order in which the global
// objects are built: a global whose constructor reads another source
// file's global (which may not be built yet) is reported.
extern "C" const char* __asan_default_options() {
  return "check_initialization_order=1:strict_init_order=1";
}
#endif

namespace {
std::string Host(const std::string& path) {
#ifndef _WIN32
  return PathWithSlashes(path);  // as the native seam does
#else
  return path;
#endif
}
}  // namespace

void cTempDirTest::SetUp() {
  m_OldDir = fs::current_path().string();
  std::random_device rd;
  // Two random_device draws joined into the name make it unlikely that test programs running side
  // by side share a folder.
  fs::path dir = fs::temp_directory_path() / ("kv_test_" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(dir);
  fs::current_path(dir);
  m_Dir = dir.string();
  SysRecordedMessages().clear();
  SysRecordedCloseRequests() = 0;
}

void cTempDirTest::TearDown() {
  // The folder stops being the current directory before it is removed; errors from the removal are
  // ignored.
  fs::current_path(m_OldDir);
  std::error_code ec;
  fs::remove_all(m_Dir, ec);
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  FILE* fp = std::fopen(Host(path).c_str(), "rb");
  // A missing or unreadable file gives an empty vector, the same as an empty file.
  if (!fp) return bytes;
  int c;
  while ((c = std::fgetc(fp)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
  std::fclose(fp);
  return bytes;
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* fp = std::fopen(Host(path).c_str(), "wb");
  // ASSERT_NE fails the test and returns from this helper only, so the caller goes on.
  ASSERT_NE(fp, nullptr) << path;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), fp);
  std::fclose(fp);
}

bool FileExists(const std::string& path) { return fs::exists(Host(path)); }

void MakeFolders(const std::string& path) { fs::create_directories(Host(path)); }

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::string line;
  for (uint8_t b : ReadFileBytes(path)) {
    if (b == '\n') {
      // A CRLF break counts as one break, so "a\r\nb" reads as {"a", "b"}.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += static_cast<char>(b);
    }
  }
  // A last line without a break is kept; a file that ends in "\n" gets no extra empty line.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<uint8_t> Le32(uint32_t v) {
  // Lowest byte first, so 0x01020304 gives {4, 3, 2, 1}.
  return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}
