/*
 * Runs a table of messages through withoutElapsedTime and checks that each elapsed time in
 * milliseconds is cut together with its leading space.
 */
#include <gtest/gtest.h>

#include "platform/net/CurlErrorText.h"

namespace platform {
namespace {

TEST(CurlErrorText, DropsEveryElapsedTimeAndNothingElse) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // A match needs the space, digits and a unit, but no word end after it: in " after 5 msec" the
  // part " after 5 ms" goes and "ec" stays.
  for (const Case& c : {
           Case{"Failed to connect to 127.0.0.1 port 1 after 0 ms: Couldn't connect to server",
                "Failed to connect to 127.0.0.1 port 1: Couldn't connect to server"},
           Case{"Connection timed out after 1001 milliseconds", "Connection timed out"},
           Case{"Resolving timed out after 12 ms and after 7 milliseconds", "Resolving timed out and"},
           Case{"after 3 ms at the start has no space before it",
                "after 3 ms at the start has no space before it"},
           Case{"Operation too slow after  ms, after x ms, after 5 s",
                "Operation too slow after  ms, after x ms, after 5 s"},
           Case{" after 5 msec", "ec"},
           Case{" after after 5 ms", " after"},
           Case{"", ""},
       }) {
    EXPECT_EQ(withoutElapsedTime(c.text), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace platform
