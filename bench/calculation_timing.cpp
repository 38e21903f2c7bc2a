// The time of one calculation as the JavaScript package makes it (the arguments read, the
// request run, the columns formed), natively: bench/web_bench.mjs runs it beside the package's
// own calculate() on the same models. Prints the median of the runs in microseconds.
//   calculation_timing RUNS [carrier-sweep's model arguments...]

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "carrier/gsl_error_handler.h"
#include "cli/sweep_options.h"
#include "outputs/result_columns.h"
#include "texts/request_texts.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: calculation_timing RUNS [ARGUMENTS...]\n";
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  const std::vector<std::string> arguments(argv + 2, argv + argc);
  UseGslWithoutAbort();
  std::vector<double> times;
  double checksum = 0;
  for (int run = 0; run <= runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    SweepOptions options;
    const OptionTable table = SweepOptionTable(options);
    if (const std::string error = ParseSweepArguments(table, arguments, options); !error.empty()) {
      std::cerr << error << '\n';
      return 1;
    }
    const CalculationRequest request =
        ReadCalculationRequest(options.inputs, options.model, options.separator.value_or("."));
    const CalculationResult result = RunCalculation(request, [] {});
    const Columns columns = SweepColumns(result.model, result.rows);
    checksum += columns.front().second.back();
    const auto end = std::chrono::steady_clock::now();
    if (run > 0) times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  std::cout << times[times.size() / 2] << '\n';
  return checksum == 0 ? 1 : 0;  // the columns were formed
}
