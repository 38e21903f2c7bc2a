#pragma once

// The bisection itself, generic over the exponential so that benchmarks and tests can watch
// every call it makes. Production code calls it through SolveFermiLevel.

#include <algorithm>
#include <cmath>

#include "base/checked_float.h"
#include "carrier/temperature_sweep.h"

namespace fermi_level {

// One pass's charge balance, the same for both paths below: the densities from their
// exponentials, and whether the neutral point lies at or below EF (the negative charge already
// outweighs). Written with a selection rather than a branch in the callers: the outcome is close
// to random from pass to pass, so a branch would be mispredicted about every other time.
struct ChargeStep {
  double n;
  double p;
  bool atOrBelow;
};

[[gnu::always_inline]] inline ChargeStep ChargeBalance(double Nc, double Nv, double expElectrons,
                                                       double expHoles, double expAcceptors,
                                                       double expDonors, const SweepInputs& in) {
  const double n = Nc * expElectrons;
  const double p = Nv * expHoles;
  const double ionizedAcceptors = (1.0 / (1.0 + expAcceptors)) * in.NA1;
  const double ionizedDonors = (1.0 / (1.0 + expDonors)) * in.ND1;
  return {n, p, n + ionizedAcceptors >= p + ionizedDonors};
}

// `exponential(x)` is called four times a pass, in the order n, p, acceptors, donors.
template <class Exponential>
SweepRow Solve(double T, const SweepInputs& in, const StatesFactors& factors,
               Exponential&& exponential) {
  const double kT = kBoltzmann * T;
  const double powerOfT = std::pow(T, kPowerOfStates);
  const double Nc = factors.conduction * powerOfT;
  const double Nv = factors.valence * powerOfT;
  double lo = kValenceBandEdge;
  double hi = kGap;
  SweepRow row{T, 0, 0, 0};
  do {
    const double EF = (hi + lo) * 0.5;
    const double expElectrons = exponential(CheckedResult(-(kGap - EF) / kT));
    const double expHoles = exponential(CheckedResult(-(EF - kValenceBandEdge) / kT));
    const double expAcceptors = exponential(CheckedResult((in.EA - EF) / kT));
    const double expDonors = exponential(CheckedResult(-(in.ED - EF) / kT));
    const ChargeStep step =
        ChargeBalance(Nc, Nv, expElectrons, expHoles, expAcceptors, expDonors, in);
    hi = step.atOrBelow ? EF : hi;
    lo = step.atOrBelow ? lo : EF;
    row.EF = EF;
    row.n = step.n;
    row.p = step.p;
  } while (hi - lo >= kTolerance);
  return row;
}

// Several temperatures solved side by side, pass for pass. Every lane goes through exactly the
// operations Solve makes, so its row is bit for bit the same; but where one temperature alone
// waits on a chain of divisions, exponentials and comparisons, here each stage is done for all
// lanes at once, so the divisions share vector instructions and the exponentials overlap.
//
// Nothing is reported and nothing is thrown here. The result is false when any lane formed an
// argument beyond the double range or one whose exponential overflows; the caller then solves
// those temperatures one by one, where the reports and errors come in their proper order.
//
// `quotient(a, kT, 1 / kT)` gives a / kT exactly (PlainQuotient or FusedQuotient).
template <int Lanes, class Quotient>
[[gnu::always_inline]] inline bool SolveSideBySide(const double (&T)[Lanes], const SweepInputs& in,
                                                   const StatesFactors& factors,
                                                   SweepRow (&rows)[Lanes], Quotient quotient) {
  // One array per quantity, indexed by lane, so that each stage takes vector instructions.
  double kT[Lanes], reciprocalOfKT[Lanes], Nc[Lanes], Nv[Lanes], lo[Lanes], hi[Lanes];
  double EF[Lanes], rowEF[Lanes] = {}, rowN[Lanes] = {}, rowP[Lanes] = {};
  double argument[4][Lanes], exponential[4][Lanes];
  double poison[Lanes], highestArgument[Lanes], lowestArgument[Lanes];
  for (int l = 0; l < Lanes; ++l) {
    kT[l] = kBoltzmann * T[l];
    reciprocalOfKT[l] = 1.0 / kT[l];
    const double powerOfT = std::pow(T[l], kPowerOfStates);
    Nc[l] = factors.conduction * powerOfT;
    Nv[l] = factors.valence * powerOfT;
    lo[l] = kValenceBandEdge;
    hi[l] = kGap;
    poison[l] = highestArgument[l] = lowestArgument[l] = 0;
  }
  bool anyActive;
  do {
    for (int l = 0; l < Lanes; ++l) {
      EF[l] = (hi[l] + lo[l]) * 0.5;
      argument[0][l] = quotient(-(kGap - EF[l]), kT[l], reciprocalOfKT[l]);
      argument[1][l] = quotient(-(EF[l] - kValenceBandEdge), kT[l], reciprocalOfKT[l]);
      argument[2][l] = quotient(in.EA - EF[l], kT[l], reciprocalOfKT[l]);
      argument[3][l] = quotient(-(in.ED - EF[l]), kT[l], reciprocalOfKT[l]);
    }
    // An argument of +-infinity (or NaN) overflowed where it was formed, and turns the
    // lane's poison into NaN; one from kExpOverflowFrom on makes the exponential overflow.
    for (const auto& term : argument) {
      for (int l = 0; l < Lanes; ++l) {
        poison[l] += term[l] * 0.0;
        highestArgument[l] = std::max(highestArgument[l], term[l]);
        lowestArgument[l] = std::min(lowestArgument[l], term[l]);
      }
    }
    // The library's exponential of every argument; those at or below the underflow bound are
    // replaced by 0 in the next stage.
    for (int term = 0; term < 4; ++term) {
      for (int l = 0; l < Lanes; ++l) exponential[term][l] = std::exp(argument[term][l]);
    }
    for (auto& term : exponential) {
      for (int l = 0; l < Lanes; ++l) {
        term[l] = argument[&term - exponential][l] <= kExpUnderflowTo ? 0.0 : term[l];
      }
    }
    anyActive = false;
    for (int l = 0; l < Lanes; ++l) {
      const ChargeStep step = ChargeBalance(Nc[l], Nv[l], exponential[0][l], exponential[1][l],
                                            exponential[2][l], exponential[3][l], in);
      const bool atOrBelow = step.atOrBelow;
      const double n = step.n;
      const double p = step.p;
      // A lane whose interval is already narrow enough has finished and keeps its row.
      const bool active = hi[l] - lo[l] >= kTolerance;
      hi[l] = active && atOrBelow ? EF[l] : hi[l];
      lo[l] = active && !atOrBelow ? EF[l] : lo[l];
      rowEF[l] = active ? EF[l] : rowEF[l];
      rowN[l] = active ? n : rowN[l];
      rowP[l] = active ? p : rowP[l];
      anyActive |= hi[l] - lo[l] >= kTolerance;
    }
  } while (anyActive);
  for (int l = 0; l < Lanes; ++l) rows[l] = SweepRow{T[l], rowEF[l], rowN[l], rowP[l]};
  // Arguments near the end of the double range are left to the one-by-one path too: there a
  // quotient that only just overflows must raise the error, which a fused quotient computed
  // that close to the limit need not reproduce.
  for (int l = 0; l < Lanes; ++l) {
    if (std::isnan(poison[l]) || !(highestArgument[l] < kExpOverflowFrom) ||
        !(lowestArgument[l] > kLowestTrustedArgument)) {
      return false;
    }
  }
  return true;
}

}  // namespace fermi_level
