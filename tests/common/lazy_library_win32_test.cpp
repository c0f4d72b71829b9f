// Functions of libraries loaded on first use: a library the program has not
// loaded is loaded by the look-up and stays; what cannot be found is null.
#include "common/lazy_library_win32.h"

#include <gtest/gtest.h>

namespace {

struct cLookUp {
  const char* dll;
  const char* name;
  bool found;
};

TEST(LazyLibrary, FindsWhatExistsAndNothingElse) {
  const cLookUp cases[] = {
      {"comdlg32.dll", "GetOpenFileNameA", true},
      {"comctl32.dll", "InitCommonControlsEx", true},
      {"kernel32.dll", "GetTickCount", true},
      {"comdlg32.dll", "NoSuchFunction", false},
      {"no_such_library.dll", "GetOpenFileNameA", false},
      {nullptr, "GetOpenFileNameA", false},
      {"comdlg32.dll", nullptr, false},
  };
  for (const cLookUp& c : cases) {
    SCOPED_TRACE(std::string(c.dll ? c.dll : "(null)") + " " + (c.name ? c.name : "(null)"));
    EXPECT_EQ(LazyLibraryProc(c.dll, c.name) != nullptr, c.found);
  }
}

TEST(LazyLibrary, LoadsALibraryOnceAndKeepsIt) {
  // A library this test program does not import.
  const char* dll = "msimg32.dll";
  ASSERT_EQ(GetModuleHandleA(dll), nullptr);
  FARPROC first = LazyLibraryProc(dll, "AlphaBlend");
  ASSERT_NE(first, nullptr);
  HMODULE loaded = GetModuleHandleA(dll);
  EXPECT_NE(loaded, nullptr);
  // The second look-up finds the same function in the same, still loaded, library.
  EXPECT_EQ(LazyLibraryProc(dll, "AlphaBlend"), first);
  EXPECT_EQ(GetModuleHandleA(dll), loaded);
  using AlphaBlendFn = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);
  EXPECT_EQ(reinterpret_cast<void*>(LazyLibraryFunction<AlphaBlendFn>(dll, "AlphaBlend")),
            reinterpret_cast<void*>(first));
}

}  // namespace
