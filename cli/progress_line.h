#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

// A line of progress on a terminal for work that runs long: nothing for its first two seconds, nor
// when the stream is not a terminal; then the line, rewritten in place ("\r") at most five times
// a second, and cleared when the work ends.
class ProgressLine {
 public:
  using Clock = std::function<double()>;  // seconds since some fixed time
  ProgressLine(std::ostream& err, bool terminal, Clock clock = SteadySeconds);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Called as often as the work likes; `text` is asked for only when the line is written, and is
  // given the seconds since the work began.
  void Update(const std::function<std::string(double seconds)>& text);

  static double SteadySeconds();
  static constexpr double kQuietSeconds = 2;
  static constexpr double kEverySeconds = 0.2;

 private:
  std::ostream& err_;
  bool terminal_;
  Clock clock_;
  double start_;
  double lastShown_ = -1;
};

// Whether standard error is a terminal (where a progress line belongs).
bool StandardErrorIsTerminal();
