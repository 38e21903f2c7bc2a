#include "carrier/temperature_sweep.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/exceptions.h"
#include "carrier/fermi_level_kernel.h"

namespace {

// 1.12 - 0.001 * 39 and 0.001 * 45, as the calculation forms them from the start-up texts.
SweepInputs StartUpInputs() {
  return {1e16, 1e10, static_cast<double>(1.12L - 0.001L * 39), static_cast<double>(0.001L * 45)};
}

TEST(RunTemperatureSweep, HandsOverOneRowPerTemperatureInOrder) {
  std::vector<double> temperatures;
  RunTemperatureSweep(
      StartUpInputs(), [&](const SweepRow& row) { temperatures.push_back(row.T); }, {});
  ASSERT_EQ(temperatures.size(), 100u);
  for (std::size_t r = 0; r < temperatures.size(); ++r) {
    EXPECT_EQ(temperatures[r], 10.0 * static_cast<double>(r + 1));
  }
}

// Every temperature takes 41 passes of four exponentials, and each row reaches the sink
// before the next temperature is begun.
TEST(RunTemperatureSweep, TakesExactly41PassesPerTemperature) {
  for (const SweepInputs& inputs :
       {StartUpInputs(), SweepInputs{0, 0, 0.6, 0.04}, SweepInputs{-1e20, 1e10, 1.08, 0.045},
        SweepInputs{1e16, 1e18, 1.08, 0.045}}) {
    long calls = 0;
    std::vector<long> callsAtRow;
    fermi_level::Sweep(
        inputs, [&](const SweepRow&) { callsAtRow.push_back(calls); },
        [&](double x) {
          ++calls;
          return BoundedExp(x, {});
        });
    ASSERT_EQ(callsAtRow.size(), 100u);
    for (std::size_t r = 0; r < callsAtRow.size(); ++r) {
      EXPECT_EQ(callsAtRow[r], 164 * static_cast<long>(r + 1));
    }
  }
}

TEST(SolveFermiLevel, MatchesTheSweepsRows) {
  std::vector<SweepRow> rows;
  RunTemperatureSweep(StartUpInputs(), [&](const SweepRow& row) { rows.push_back(row); }, {});
  for (int r : {1, 30, 100}) {
    const SweepRow row = SolveFermiLevel(10.0 * r, StartUpInputs(), {});
    EXPECT_EQ(row.EF, rows[static_cast<std::size_t>(r - 1)].EF);
    EXPECT_EQ(row.n, rows[static_cast<std::size_t>(r - 1)].n);
    EXPECT_EQ(row.p, rows[static_cast<std::size_t>(r - 1)].p);
  }
}

// Where the charges never cross inside the gap the search runs to one end.
TEST(SolveFermiLevel, RunsToTheEndOfTheGapWithoutACrossing) {
  constexpr double kLastStep = 1.12 / 2199023255552.0;  // 1.12 / 2^41
  SweepInputs negativeDonors = StartUpInputs();
  negativeDonors.ND1 = -1e20;
  EXPECT_NEAR(SolveFermiLevel(300, negativeDonors, {}).EF, kLastStep, 1e-25);
  SweepInputs negativeAcceptors = StartUpInputs();
  negativeAcceptors.NA1 = -1e20;
  EXPECT_NEAR(SolveFermiLevel(300, negativeAcceptors, {}).EF, 1.12 - kLastStep, 1e-15);
}

// The overflow reports of the "1100 meV" inputs come in the second and third passes at 10 K,
// from the donor fraction (the fourth exponential of a pass).
TEST(SolveFermiLevel, ReportsOverflowsAtTheCallsThatOverflow) {
  const SweepInputs deepLevels{1e16, 1e10, static_cast<double>(1.12L - 0.001L * 1100),
                               static_cast<double>(0.001L * 1100)};
  int call = 0;
  std::vector<int> overflowingCalls;
  const OverflowReport report = [&] { overflowingCalls.push_back(call); };
  fermi_level::Solve(10, deepLevels, fermi_level::ComputeStatesFactors(), [&](double x) {
    ++call;
    return BoundedExp(x, report);
  });
  EXPECT_EQ(overflowingCalls, (std::vector<int>{8, 12}));
}

TEST(SolveFermiLevel, ArgumentBeyondTheDoubleRangeOverflows) {
  SweepInputs farDonor = StartUpInputs();
  farDonor.ED = -2e305;
  EXPECT_THROW(SolveFermiLevel(10, farDonor, {}), EOverflow);
  SweepInputs farAcceptor = StartUpInputs();
  farAcceptor.EA = 2e305;
  EXPECT_THROW(SolveFermiLevel(10, farAcceptor, {}), EOverflow);
}

}  // namespace
