// cAnimeStepper: frames over ticks and the control codes at pattern ends.
#include "common/anime_stepper.h"

#include <gtest/gtest.h>

namespace {

// Each step is written as {frame, ticks, hold flag}. A negative frame is an end code.
cAnimePattern Pattern(std::initializer_list<cAnimeStep> steps) { return cAnimePattern(steps); }

// This collects the frame that each call of Step returns, in order.
std::vector<int> Steps(cAnimeStepper& s, int n) {
  std::vector<int> frames;
  for (int i = 0; i < n; ++i) frames.push_back(s.Step());
  return frames;
}

// Example for "-2 restarts": frame 3 holds two ticks, frame 4 holds two, then -2 goes back to
// frame 3. Each row lists the frames that Step returns after the first frame, which Assign already
// shows.
TEST(AnimeStepper, EndCodes) {
  struct cCase {
    const char* name;
    cAnimePattern pattern;
    std::vector<int> frames;
  };
  const cCase cases[] = {
      {"-2 restarts", Pattern({{3, 2, 0}, {4, 2, 0}, {-2, 0, 0}}), {3, 4, 4, 3, 3, 4, 4, 3}},
      {"-1 stays on the last frame", Pattern({{3, 2, 0}, {4, 2, 0}, {-1, 0, 0}}), {3, 4, 4, 4, 4, 4, 4, 4}},
      {"-4 is returned and kept", Pattern({{5, 1, 0}, {6, 2, 0}, {-4, 0, 0}}), {6, 6, -4, -4, -4, -4}},
      {"no code: stays on the last step", Pattern({{1, 1, 0}, {2, 1, 0}}), {2, 2, 2, 2}},
      {"one-tick steps", Pattern({{7, 1, 0}, {8, 1, 0}, {-2, 0, 0}}), {8, 7, 8, 7}},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    cAnimeStepper s;
    s.Assign(c.pattern);
    EXPECT_EQ(s.GetFrame(), c.pattern[0].m_Frame);
    EXPECT_EQ(Steps(s, static_cast<int>(c.frames.size())), c.frames);
  }
}

// For -3, the second field names the pattern to switch to, here pattern 1, which loops on frame 9.
TEST(AnimeStepper, SwitchCodeStartsAnotherPattern) {
  cAnimeStepper s;
  cVector<cAnimePattern> patterns;
  patterns.push_back(Pattern({{1, 1, 0}, {-3, 1, 0}}));
  patterns.push_back(Pattern({{9, 2, 0}, {-2, 0, 0}}));
  s.Assign(patterns);
  EXPECT_EQ(Steps(s, 4), (std::vector<int>{9, 9, 9, 9}));
  EXPECT_EQ(s.Pattern(), 1);

  // A switch to a pattern that does not exist holds the step before it.
  patterns[0] = Pattern({{1, 1, 0}, {-3, 5, 0}});
  s.Assign(patterns);
  EXPECT_EQ(Steps(s, 3), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(s.Pattern(), 0);
}

// The first step's hold flag makes an unforced Set fail and return 0 until that step has run its
// two ticks. A forced Set always works on an existing pattern, but a missing pattern is refused
// even when forced.
TEST(AnimeStepper, HoldFlagRefusesUnforcedSet) {
  cAnimeStepper s;
  cVector<cAnimePattern> patterns;
  patterns.push_back(Pattern({{1, 2, 1}, {2, 2, 0}, {-2, 0, 0}}));
  patterns.push_back(Pattern({{5, 1, 0}, {-1, 0, 0}}));
  s.Assign(patterns);
  EXPECT_EQ(s.Set(1, 0), 0);
  EXPECT_EQ(s.Pattern(), 0);
  EXPECT_EQ(s.Step(), 1);
  EXPECT_EQ(s.Step(), 2);  // the held step is over
  EXPECT_EQ(s.Set(1, 0), 1);
  EXPECT_EQ(s.GetFrame(), 5);
  s.Set(0, 1);
  EXPECT_EQ(s.Set(1, 1), 1) << "forced";
  EXPECT_EQ(s.Set(7, 1), 0) << "no such pattern";
  EXPECT_EQ(s.Pattern(), 1);
}

// Setting the pattern that is already running still returns 1 but keeps its place. Only a
// different pattern restarts at count 0.
TEST(AnimeStepper, SetIfOtherKeepsTheRunningPattern) {
  cAnimeStepper s;
  cVector<cAnimePattern> patterns;
  patterns.push_back(Pattern({{1, 3, 0}, {-2, 0, 0}}));
  patterns.push_back(Pattern({{2, 3, 0}, {-2, 0, 0}}));
  s.Assign(patterns);
  s.Step();
  EXPECT_EQ(s.SetIfOther(0, 0), 1);
  EXPECT_EQ(s.Count(), 1) << "entry and tick kept";
  EXPECT_EQ(s.SetIfOther(1, 0), 1);
  EXPECT_EQ(s.Count(), 0);
  EXPECT_EQ(s.GetFrame(), 2);
}

// With no patterns, or only an empty one, Step and GetFrame give frame 0 and Set fails.
TEST(AnimeStepper, EmptyStepperShowsFrameZero) {
  cAnimeStepper s;
  EXPECT_EQ(s.Step(), 0);
  EXPECT_EQ(s.GetFrame(), 0);
  EXPECT_EQ(s.Set(0, 0), 0);
  s.Assign(cAnimePattern());
  EXPECT_EQ(s.Step(), 0);
}

TEST(AnimeStepper, LoadPatternsFromStaticTables) {
  // Each table is made of triples of frame, ticks and flag, ends with its end-code triple, and the
  // list of tables ends with nullptr.
  static const int walk[] = {0, 7, 0, 1, 7, 0x101, 2, 7, 0, -4, 0, 0};
  static const int loop[] = {0, 8, 0, 1, 8, 0, -2, 0, 0};
  static const int* const tables[] = {walk, loop, nullptr};
  cAnimeStepper s;
  s.LoadPatterns(tables);
  ASSERT_EQ(s.m_Patterns.Size(), 2);
  ASSERT_EQ(s.m_Patterns[0].Size(), 4);
  EXPECT_EQ(s.m_Patterns[0][1].m_Hold, 1) << "low byte of the flag";
  EXPECT_EQ(s.m_Patterns[0][3].m_Frame, -4);
  ASSERT_EQ(s.m_Patterns[1].Size(), 3);
  s.Set(1, 1);
  std::vector<int> frames = Steps(s, 17);
  // Pattern 1 shows frame 0 for ticks 0 to 7 and frame 1 for ticks 8 to 15, then -2 restarts it.
  // So the 7th, 8th and 16th steps return 0, 1 and 0.
  EXPECT_EQ(frames[6], 0);
  EXPECT_EQ(frames[7], 1);
  EXPECT_EQ(frames[15], 0);
  EXPECT_EQ(sizeof(cAnimeStep), 12u);
}

}  // namespace
