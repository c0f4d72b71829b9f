/*
 * Turns each database Anime and Effect entry into a step list. Each frame becomes one step, its
 * frame number made non-negative by StepFrame and its display time converted by StepTicks, and an
 * end step closes the list. Entry 0 gets 0 ticks, a hold on every frame and the restart step
 * instead of the end step.
 */
#include "game/data/step_tables.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "editor/data/database.h"

namespace {

const cAnimeStep kEndStep = {kAnimeEnd, 0, 0};
const cAnimeStep kNoneEndStep = {kAnimeRestart, 0, 1};

// One list per entry: n frames then the end step; hold(j) gives the hold
// flag of frame j of an entry other than 0.
template <class Frames, class Hold>
void BuildSteps(cAnimePattern& steps, int entry, const Frames& frames, Hold hold) {
  const int n = static_cast<int>(frames.size());
  steps.assign(n + 1, cAnimeStep());
  for (int j = 0; j < n; ++j) {
    cAnimeStep& step = steps[j];
    step.m_Frame = StepFrame(frames[j].m_nFrame);
    // A frame shown for 5 tenths lasts 30 ticks. Entry 0 ignores the stored time.
    step.m_Ticks = entry == 0 ? 0 : StepTicks(frames[j].m_nTime);
    step.m_Hold = entry == 0 ? 1 : hold(j);
  }
  steps[n] = entry == 0 ? kNoneEndStep : kEndStep;
}

}  // namespace

int StepTicks(int tenths) {
  // The product is 64-bit: 400,000,000 tenths gives 2,400,000,000, which is clamped to INT32_MAX,
  // and negative times become 0.
  const int64_t ticks = int64_t(tenths) * 6;
  return static_cast<int>(std::clamp<int64_t>(ticks, 0, std::numeric_limits<int32_t>::max()));
}

int StepFrame(int frame) { return frame < 0 ? 0 : frame; }

void BuildAnimeStepTables(cVector<cAnimePattern>& target) {
  const cVector<cEdAnime>& anime = Database.m_vAnime;
  // Cleared first so that every list is rebuilt and index i matches database entry i.
  target.clear();
  target.resize(anime.size());
  for (int i = 0; i < anime.Size(); ++i) {
    const cVector<cEdAnimeFrame>& frames = anime[i].m_vFrames;
    // Defaults to the frame count, so an entry with no command frame holds no frame. With the
    // first command flag on frame 2 of 5, frames 2 to 4 hold.
    int first_command = frames.Size();
    for (int j = 0; j < frames.Size(); ++j)
      if (frames[j].m_bCommand) {
        first_command = j;
        break;
      }
    BuildSteps(target[i], i, frames, [&](int j) { return j >= first_command ? 1 : 0; });
  }
}

void BuildEffectStepTables(cVector<cAnimePattern>& target) {
  const cVector<cEdEffect>& effects = Database.m_vEffect;
  target.clear();
  target.resize(effects.size());
  for (int i = 0; i < effects.Size(); ++i)
    BuildSteps(target[i], i, effects[i].m_vFrames, [](int) { return 0; });
}
