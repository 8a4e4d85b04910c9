/*
 * Checks that a capturing sink records messages of all three levels while it lives, and that a
 * later sink starts empty.
 */
#include <gtest/gtest.h>

#include "platform/log/DebugLog.h"

namespace platform {
namespace {

TEST(DebugLog, CapturingSinkSeesEveryLevelUntilDetached) {
  std::vector<CapturingLogSink::Line> seen;
  {
    CapturingLogSink capture;
    DebugLog::info("one");
    DebugLog::warning("two");
    DebugLog::error("three");
    // Copied out because the sink and its lines end with this block.
    seen = capture.lines();
    EXPECT_TRUE(capture.contains("tw"));
    EXPECT_EQ(capture.count("o"), 2);
  }
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].level, LogLevel::Warning);
  CapturingLogSink later;
  EXPECT_TRUE(later.lines().empty());
}

}  // namespace
}  // namespace platform
