/*
 * Checks how a trace remembers events: a bounded window of recent ones, plus the first line
 * matching each watched fragment, which outlives that window. The tests emit more events than the
 * window holds and then ask for lines from inside and outside it. They also check the one-line
 * printed form that fragments are matched against.
 */
#include <gtest/gtest.h>

#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

namespace platform {
namespace {

/// A trace that has seen three times as many lines as it keeps: "level 0 done" ... "level 29999 done".
struct LongRun {
  // With the 30000 lines named above, the window holds 10000, so levels 20000 to 29999 remain at
  // the end.
  static constexpr std::size_t kLines = 3 * Trace::kRecentEvents;

  LongRun() {
    // The trailing space matters: without it the fragment would also match "level 30", "level 300"
    // and so on.
    trace.watch("level 3 ");
    trace.watch("level 20 ");
    for (std::size_t i = 0; i < kLines; ++i) {
      // Level 5 has already been emitted here, so the watch can only find it by searching the
      // events still kept.
      if (i == 10) trace.watch("level 5 ");
      trace.emit("log", "level " + std::to_string(i) + " done");
    }
    trace.watch("level 29999 ");
  }

  // Must stay declared before the trace, which is constructed from it; members are initialised in
  // declaration order.
  Time time;
  Trace trace{time};
};

TEST(TraceTest, KeepsTheRecentEventsOnly) {
  const LongRun run;
  EXPECT_EQ(run.trace.emitted(), LongRun::kLines);
  ASSERT_EQ(run.trace.events().size(), Trace::kRecentEvents);
  EXPECT_EQ(run.trace.events().front().details, "level 20000 done");
  EXPECT_EQ(run.trace.events().back().details, "level 29999 done");
}

TEST(TraceTest, AWatchedFragmentKeepsItsFirstLineSinceLaunch) {
  const LongRun run;
  struct Case {
    const char* fragment;
    std::optional<std::string> line;
    bool certain;
  };
  const Case cases[] = {
      {"level 3 ", "[0.000 0.000] log: level 3 done", true},
      {"level 20 ", "[0.000 0.000] log: level 20 done", true},
      {"level 5 ", "[0.000 0.000] log: level 5 done", true},  // watched while it was still recent
      {"level 29999 ", "[0.000 0.000] log: level 29999 done", true},
      {"level 25000 ", "[0.000 0.000] log: level 25000 done", true},  // not watched, but recent
      {"level 4 ", std::nullopt, false},                              // forgotten
      {"never said", std::nullopt, false},
  };
  for (const Case& c : cases) {
    const TraceMatch match = run.trace.find(c.fragment);
    EXPECT_EQ(match.line, c.line) << c.fragment;
    // A found line counts as certain by itself. The flag decides only when nothing was found:
    // false means the line may have been said and forgotten.
    EXPECT_EQ(match.certain || match.line, c.certain) << c.fragment;
  }
}

TEST(TraceTest, AWatchedFragmentNeverSeenIsCertainlyAbsent) {
  Time time;
  Trace trace(time);
  trace.watch("error:");
  // Twice the window, so the earliest events are gone and only the watch can vouch for the
  // absence.
  for (std::size_t i = 0; i < 2 * Trace::kRecentEvents; ++i) trace.emit("log", "fine");
  EXPECT_EQ(trace.find("error:").line, std::nullopt);
  EXPECT_TRUE(trace.find("error:").certain);
  trace.emit("error", "broken");
  EXPECT_EQ(trace.find("error:").line, "[0.000 0.000] error: broken");
}

TEST(TraceTest, AnEventIsOneLineWhateverItsTextHolds) {
  Time time;
  Trace trace(time);
  trace.watch("second\nline");
  trace.emit("print", "first\nsecond\nline\r\x1b end\tok");
  // Line breaks, carriage return and the escape character become visible backslash sequences,
  // while the tab passes unchanged.
  const std::string line = "[0.000 0.000] print: first\\nsecond\\nline\\r\\x1b end\tok";
  EXPECT_EQ(trace.events().back().format(), line);
  // A fragment holding a line break finds the line, watched or searched, as does its printed form.
  for (const char* fragment : {"second\nline", "first\nsecond", "first\\nsecond"})
    EXPECT_EQ(trace.find(fragment).line, line) << fragment;
}

}  // namespace
}  // namespace platform
