#!/usr/bin/env python3
"""Writes carrier/fermi_dirac_tables.h: the coefficients of F_1/2 and F_-1/2 (the complete
Fermi-Dirac integrals, normalised so that F_j(eta) -> e^eta as eta falls) for
carrier/fermi_dirac.cpp, computed with mpmath at 40 digits from F_j(eta) = -Li_(j+1)(-e^eta).

    python3 scripts/fermi_dirac_tables.py > carrier/fermi_dirac_tables.h
    python3 scripts/fermi_dirac_tables.py --reference > tests/reference/data/fermi_dirac_mpmath.txt

The second writes the values the tests check the approximation against: eta, F_1/2 and F_-1/2
to 21 digits, at eta from -700 to 1e4 (the ends and edges of the ranges, and random points).

Three ranges, each at the cost of at most one exponential or one logarithm:
  eta <= 0        F_j = z g_j(z), z = e^eta, g_j a Chebyshev series on each quarter of
                  0 <= z <= 1 (analytic there: the nearest singularity of g_j is at z = -1, which
                  is 4 to 16 half-widths away from a quarter's centre, against 3 from the whole
                  range's: about 14 terms where the whole range needs 24);
  0 < eta < 40    a Chebyshev series in eta on each interval of width 2 (the nearest
                  singularities are at eta = +-i pi);
  eta >= 40       Sommerfeld's expansion F_j = eta^(j+1) / Gamma(j+2) (1 + sum_k a_k eta^-2k),
                  a_k = 2 (1 - 2^(1-2k)) zeta(2k) (j+1) j ... (j+2-2k); for half-integer j it has
                  no exponentially small remainder (cos(pi j) = 0), and at eta = 40 its terms fall
                  below 1e-17 by k = 10.
"""

import mpmath as mp

mp.mp.dps = 40
ORDERS = (mp.mpf(1) / 2, -mp.mpf(1) / 2)
NODES = 56
WIDTH = 2
LOW_PIECES = 4
LAST_CHEBYSHEV_ETA = 40
ASYMPTOTIC_TERMS = 12
CUT = mp.mpf("1e-19")  # coefficients below this part of the largest are left out


def fermi_dirac(j, eta):
    return mp.re(-mp.polylog(j + 1, -mp.exp(eta)))


def chebyshev(f, a, b):
    """The Chebyshev coefficients of f on [a, b], cut where they fall below CUT."""
    values = []
    for k in range(NODES):
        x = mp.cos(mp.pi * (k + mp.mpf(1) / 2) / NODES)
        values.append(f((a + b) / 2 + (b - a) / 2 * x))
    coefficients = []
    for n in range(NODES):
        s = mp.fsum(values[k] * mp.cos(mp.pi * n * (k + mp.mpf(1) / 2) / NODES)
                    for k in range(NODES))
        coefficients.append(2 * s / NODES)
    coefficients[0] /= 2
    largest = max(abs(c) for c in coefficients)
    while abs(coefficients[-1]) < CUT * largest:
        coefficients.pop()
    return coefficients


def low(j, i):
    g = lambda z: fermi_dirac(j, mp.log(z)) / z if z > 0 else mp.mpf(1)
    return chebyshev(g, mp.mpf(i) / LOW_PIECES, mp.mpf(i + 1) / LOW_PIECES)


def asymptotic(j):
    terms = []
    for k in range(1, ASYMPTOTIC_TERMS + 1):
        falling = mp.fprod(j + 1 - i for i in range(2 * k))
        terms.append(2 * (1 - mp.mpf(2) ** (1 - 2 * k)) * mp.zeta(2 * k) * falling)
    return terms


def text(x):
    return repr(float(x))


def table(name, rows):
    width = max(len(r) for r in rows)
    lines = [f"inline constexpr double {name}[{len(rows)}][{width}] = {{"]
    for r in rows:
        padded = [text(c) for c in r] + ["0.0"] * (width - len(r))
        lines.append("    {" + ", ".join(padded) + "},")
    lines.append("};")
    return "\n".join(lines)


def main():
    intervals = LAST_CHEBYSHEV_ETA // WIDTH
    print("// Written by scripts/fermi_dirac_tables.py (mpmath, 40 digits); do not edit by hand.")
    print("#pragma once\n")
    print("namespace fermi_dirac_tables {\n")
    print("// Index 0: F_1/2; index 1: F_-1/2.")
    print(f"inline constexpr int kIntervalWidth = {WIDTH};")
    print(f"inline constexpr int kIntervals = {intervals};")
    print(f"inline constexpr double kLastChebyshevEta = {LAST_CHEBYSHEV_ETA};\n")
    lows = [low(j, i) for j in ORDERS for i in range(LOW_PIECES)]
    low_terms = [max(len(c) for c in lows[o * LOW_PIECES:(o + 1) * LOW_PIECES]) for o in (0, 1)]
    print(f"inline constexpr int kLowPieces = {LOW_PIECES};")
    print(f"// g_j(z) = F_j(ln z) / z on z in [i / {LOW_PIECES}, (i + 1) / {LOW_PIECES}], Chebyshev "
          f"coefficients in {2 * LOW_PIECES}z - 2i - 1;")
    print("// the rows of F_1/2 first, then those of F_-1/2.")
    print(f"inline constexpr int kLowTerms[2] = {{{low_terms[0]}, {low_terms[1]}}};")
    print(table("kLow", lows) + "\n")
    mids = []
    terms = []
    for j in ORDERS:
        for i in range(intervals):
            c = chebyshev(lambda eta: fermi_dirac(j, eta), WIDTH * i, WIDTH * (i + 1))
            mids.append(c)
        terms.append(max(len(m) for m in mids[-intervals:]))
    print("// F_j on eta in [2i, 2i + 2], Chebyshev coefficients in eta - 2i - 1; the rows of")
    print("// F_1/2 first, then those of F_-1/2.")
    print(f"inline constexpr int kMidTerms[2] = {{{terms[0]}, {terms[1]}}};")
    print(table("kMid", mids) + "\n")
    print("// a_k of Sommerfeld's expansion, k = 1, 2, ...; and 1 / Gamma(j + 2).")
    print(table("kAsymptotic", [asymptotic(j) for j in ORDERS]))
    print("inline constexpr double kAsymptoticScale[2] = {"
          f"{text(1 / mp.gamma(ORDERS[0] + 2))}, {text(1 / mp.gamma(ORDERS[1] + 2))}}};\n")
    print("}  // namespace fermi_dirac_tables")


def reference():
    import math
    import random
    rng = random.Random(20261216)
    etas = {-700.0, -50.0, -2.0, 0.0, 1e-9, 2.0, 39.999999, 40.0, 1e4}
    etas.update(float(2 * i) + d for i in range(20) for d in (-1e-12, 0.5, 1.37))
    for a, b, count in ((-700, -50, 40), (-50, 0, 120), (0, 40, 200), (40, 1e4, 60)):
        etas.update(rng.uniform(a, b) for _ in range(count))
    etas.update(10 ** rng.uniform(1.6, 4) for _ in range(40))
    # The edges of the quarters of z = e^eta, and more points between them.
    etas.update(math.log(i / LOW_PIECES) + d for i in range(1, LOW_PIECES) for d in (-1e-12, 1e-12))
    etas.update(rng.uniform(-2, 0) for _ in range(40))
    print("# eta  F_1/2(eta)  F_-1/2(eta), mpmath at 40 digits (scripts/fermi_dirac_tables.py)")
    for eta in sorted(e for e in etas if -700 <= e <= 1e4):
        x = mp.mpf(eta)
        print(repr(eta), mp.nstr(fermi_dirac(ORDERS[0], x), 21), mp.nstr(fermi_dirac(ORDERS[1], x), 21))


if __name__ == "__main__":
    import sys
    if sys.argv[1:] == ["--reference"]:
        reference()
    else:
        main()
