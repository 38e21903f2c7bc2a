#include "carrier/temperature_sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "base/exceptions.h"
#include "carrier/fermi_level_kernel.h"
#include "carrier/fused_quotient.h"

namespace {

// 1.12 - 0.001 * 39 and 0.001 * 45, as the calculation forms them from the start-up texts.
SweepInputs StartUpInputs() {
  return {1e16, 1e10, static_cast<double>(1.12L - 0.001L * 39), static_cast<double>(0.001L * 45)};
}

TEST(RunTemperatureSweep, HandsOverOneRowPerTemperatureInOrder) {
  std::vector<double> temperatures;
  RunTemperatureSweep(StartUpInputs(), [&](const SweepRow& row) { temperatures.push_back(row.T); },
                      {});
  ASSERT_EQ(temperatures.size(), 100u);
  for (std::size_t r = 0; r < temperatures.size(); ++r) {
    EXPECT_EQ(temperatures[r], 10.0 * static_cast<double>(r + 1));
  }
}

// Every temperature takes 41 passes of four exponentials.
TEST(SolveFermiLevel, TakesExactly41Passes) {
  for (const SweepInputs& inputs :
       {StartUpInputs(), SweepInputs{0, 0, 0.6, 0.04}, SweepInputs{-1e20, 1e10, 1.08, 0.045},
        SweepInputs{1e16, 1e18, 1.08, 0.045}}) {
    for (double T : {10.0, 300.0, 1000.0}) {
      int calls = 0;
      fermi_level::Solve(T, inputs, fermi_level::ComputeStatesFactors(), [&](double x) {
        ++calls;
        return BoundedExp(x, {});
      });
      EXPECT_EQ(calls, 4 * 41) << "T " << T;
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

namespace {

// The sweep solves several temperatures side by side; its rows must be bit for bit those of
// solving one temperature after another, for ordinary and extreme inputs alike.
TEST(RunTemperatureSweep, SideBySideGivesTheRowsOfOneByOne) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(-30, 30);
  std::uniform_real_distribution<double> level(-0.5, 1.6);
  std::vector<SweepInputs> cases = {StartUpInputs(),
                                    {1e16, 1e10, 1.12 - 1.1, 1.1},  // overflows at 10 K
                                    {0, 0, 0, 0},
                                    {-1e20, 1e10, 1.08, 0.045}};
  for (int i = 0; i < 200; ++i) {
    cases.push_back({std::pow(10.0, exponent(random)), std::pow(10.0, exponent(random)),
                     level(random), level(random)});
  }
  for (const SweepInputs& inputs : cases) {
    std::vector<SweepRow> rows;
    int reports = 0;
    RunTemperatureSweep(
        inputs, [&](const SweepRow& row) { rows.push_back(row); }, [&] { ++reports; });
    ASSERT_EQ(rows.size(), 100u);
    int expectedReports = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const SweepRow one =
          SolveFermiLevel(10.0 * static_cast<double>(r + 1), inputs, [&] { ++expectedReports; });
      EXPECT_EQ(rows[r].T, one.T);
      EXPECT_EQ(rows[r].EF, one.EF) << "T " << one.T;
      EXPECT_EQ(rows[r].n, one.n) << "T " << one.T;
      EXPECT_EQ(rows[r].p, one.p) << "T " << one.T;
    }
    EXPECT_EQ(reports, expectedReports);
  }
}

// Both ways of dividing give the rows of the one-by-one solution, or decline the inputs.
TEST(SolveSideBySide, PlainAndFusedQuotientsGiveTheSameRows) {
  const fermi_level::StatesFactors factors = fermi_level::ComputeStatesFactors();
  double T[100];
  for (int r = 0; r < 100; ++r) T[r] = 10.0 * (r + 1);
  for (const SweepInputs& inputs :
       {StartUpInputs(), SweepInputs{1e16, 1e10, 1.12 - 1.1, 1.1},
        SweepInputs{3e17, 2e18, 0.5, 0.6}, SweepInputs{1e16, 1e10, -2e305, 0.045},
        SweepInputs{1e16, 1e10, 2e302, 0.045}}) {
    SweepRow plain[100], fused[100];
    const bool plainAccepted =
        fermi_level::SolveSideBySide(T, inputs, factors, plain, PlainQuotient{});
    // Overflowing exponentials and arguments near the end of the double range are declined.
    EXPECT_EQ(plainAccepted, std::abs(inputs.ED) < 2 && std::abs(inputs.EA) < 1);
    if (ProcessorHasFma()) {
      EXPECT_EQ(fermi_level::SolveSideBySide(T, inputs, factors, fused, FusedQuotient{}),
                plainAccepted);
    }
    if (!plainAccepted) continue;
    for (int r = 0; r < 100; ++r) {
      const SweepRow one =
          fermi_level::Solve(T[r], inputs, factors, [](double x) { return BoundedExp(x, {}); });
      EXPECT_EQ(plain[r].EF, one.EF);
      EXPECT_EQ(plain[r].n, one.n);
      EXPECT_EQ(plain[r].p, one.p);
      if (ProcessorHasFma()) {
        EXPECT_EQ(fused[r].EF, one.EF);
        EXPECT_EQ(fused[r].n, one.n);
        EXPECT_EQ(fused[r].p, one.p);
      }
    }
  }
}

}  // namespace
