/*
 * Rewrites one terminal line by returning to its start and erasing to its end, with times taken
 * from a clock that the caller can replace.
 */
#include "cli/progress_line.h"

#include <unistd.h>

ProgressLine::ProgressLine(std::ostream& err, bool terminal, Clock clock)
    : err_(err), terminal_(terminal), clock_(std::move(clock)), start_(clock_()) {}

ProgressLine::~ProgressLine() {
  if (lastShown_ >= 0) err_ << "\r\033[K" << std::flush;  // the line goes; what follows stands
}

void ProgressLine::Update(const std::function<std::string(double seconds)>& text) {
  if (!terminal_) return;
  const double now = clock_(), elapsed = now - start_;
  // A negative `lastShown_` means nothing was written yet: the first line waits only for the quiet
  // time, and the destructor then has nothing to erase.
  if (elapsed < kQuietSeconds || (lastShown_ >= 0 && now - lastShown_ < kEverySeconds)) return;
  lastShown_ = now;
  err_ << "\r\033[K" << text(elapsed) << std::flush;
}

double ProgressLine::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }
