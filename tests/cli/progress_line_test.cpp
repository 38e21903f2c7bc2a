#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Quiet for the first two seconds and off a terminal; then the line in place, no more than five
// times a second, cleared when the work ends.
TEST(ProgressLine, ShowsLongWorkOnATerminalOnly) {
  double now = 100;
  const auto clock = [&now] { return now; };
  const auto text = [](double seconds) { return "at " + std::to_string(int(seconds)) + " s"; };
  std::ostringstream terminal, file;
  {
    ProgressLine shown(terminal, true, clock);
    ProgressLine hidden(file, false, clock);
    for (double t : {100.5, 101.9, 102.0, 102.1, 102.3, 103.0}) {
      now = t;
      shown.Update(text);
      hidden.Update(text);
    }
    EXPECT_EQ(terminal.str(), "\r\033[Kat 2 s\r\033[Kat 2 s\r\033[Kat 3 s");
  }
  EXPECT_EQ(terminal.str(), "\r\033[Kat 2 s\r\033[Kat 2 s\r\033[Kat 3 s\r\033[K");
  EXPECT_EQ(file.str(), "");
  std::ostringstream quick;
  {
    ProgressLine brief(quick, true, clock);
    brief.Update(text);
  }
  EXPECT_EQ(quick.str(), "");  // work under two seconds leaves nothing behind
}

}  // namespace
