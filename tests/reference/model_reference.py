#!/usr/bin/env python3
"""An independent high-precision calculation of the general model, for cross-checking
`carrier-sweep --format csv`.

Written from the description of the model, not from the C++ code: mpmath at 40 digits, the
Fermi-Dirac integral as F_1/2(eta) = -Li_3/2(-e^eta), and the neutrality condition
n + sum N- = p + sum N+ solved by a bracketed root finder in the same precision. ni is solved
from n = p of the undoped material.

Usage: model_reference.py PROGRAM [MODELS] [SEED]
Runs PROGRAM on MODELS random models (every material, both statistics, 1 to 3 species of each
kind with degeneracies, heavy doping, temperatures from 1 K to 5000 K where the gap stays open)
and on fixed cases, and checks EF to 1e-10 eV and the densities to 1e-9 relative. Prints
"N passed, M failed" and exits non-zero on a mismatch.
"""
import random
import subprocess
import sys

import mpmath
from mpmath import mp, mpf

mp.dps = 40

K_BOLTZMANN = 1.38e-23 / 1.602e-19  # eV/K, the double quotient
STATES_PREFACTOR = 4.82e15          # cm^-3 K^-1.5
EF_TOLERANCE = 1e-10                # eV
DENSITY_TOLERANCE = 1e-9            # relative
FLAT_TOLERANCE = 1e-15              # |ln(Q- / Q+)|, a few units of a double's rounding

MATERIALS = {  # Eg0, alpha, beta, me, mh
    "default": (1.12, 0.0, 0.0, 0.33, 0.55),
    "Si": (1.170, 4.73e-4, 636.0, 1.18, 0.81),
    "Ge": (0.7437, 4.774e-4, 235.0, 0.55, 0.37),
    "GaAs": (1.519, 5.405e-4, 204.0, 0.067, 0.47),
    "4H-SiC": (3.265, 6.5e-4, 1300.0, 0.77, 1.0),
    "GaN": (3.47, 7.7e-4, 600.0, 0.20, 1.5),
}


def gap(material, T):
    Eg0, alpha, beta, _, _ = MATERIALS[material]
    return mpf(Eg0) - mpf(alpha) * mpf(T) ** 2 / (mpf(T) + mpf(beta))


def log_occupancy(statistics, eta):
    if statistics == "boltzmann":
        return eta
    # mpmath may carry a vanishing imaginary part for large arguments.
    return mpmath.log(-mpmath.re(mpmath.polylog(mpf(3) / 2, -mpmath.exp(eta))))


def log_add(a, b):
    if a == -mpmath.inf:
        return b
    if b == -mpmath.inf:
        return a
    big, small = max(a, b), min(a, b)
    return big + mpmath.log1p(mpmath.exp(small - big))


def log_ionized(species, level_of, EF, kT):
    total = -mpmath.inf
    for dE, N, g in species:
        if N == 0:
            continue
        total = log_add(total, mpmath.log(N) - mpmath.log1p(g * mpmath.exp(level_of(dE, EF) / kT)))
    return total


def bracketed_root(f, guess, width):
    lo, hi = guess - width, guess + width
    while f(lo) > 0:
        lo, hi, width = lo - 2 * width, lo, 2 * width
    while f(hi) < 0:
        lo, hi, width = hi, hi + 2 * width, 2 * width
    # The Illinois variant of regula falsi, with a bisection step whenever it stalls: the root
    # stays bracketed, and the bracket shrinks to 1e-24 eV.
    f_lo, f_hi = f(lo), f(hi)
    side = 0
    for _ in range(400):
        if hi - lo < mpf(10) ** -24:
            break
        x = (lo * f_hi - hi * f_lo) / (f_hi - f_lo) if f_hi != f_lo else lo
        if not lo < x < hi or _ % 8 == 7:
            x = (lo + hi) / 2
        f_x = f(x)
        if f_x == 0:
            return x
        if f_x < 0:
            lo, f_lo = x, f_x
            if side == -1:
                f_hi /= 2
            side = -1
        else:
            hi, f_hi = x, f_x
            if side == 1:
                f_lo /= 2
            side = 1
    return (lo + hi) / 2


def solve(model, T):
    material, statistics, donors, acceptors = model
    _, _, _, me, mh = MATERIALS[material]
    T = mpf(T)
    kT = mpf(K_BOLTZMANN) * T
    Eg = gap(material, T)
    log_nc = mpmath.log(mpf(STATES_PREFACTOR) * mpf(me) ** 1.5 * T ** 1.5)
    log_nv = mpmath.log(mpf(STATES_PREFACTOR) * mpf(mh) ** 1.5 * T ** 1.5)

    def log_n(EF):
        return log_nc + log_occupancy(statistics, (EF - Eg) / kT)

    def log_p(EF):
        return log_nv + log_occupancy(statistics, -EF / kT)

    def donor_offset(dE, EF):  # EF - E_donor
        return EF - (Eg - mpf("0.001") * mpf(dE))

    def acceptor_offset(dE, EF):  # E_acceptor - EF
        return mpf("0.001") * mpf(dE) - EF

    def imbalance(EF):
        negative = log_add(log_n(EF), log_ionized(acceptors, acceptor_offset, EF, kT))
        positive = log_add(log_p(EF), log_ionized(donors, donor_offset, EF, kT))
        return negative - positive

    EF = bracketed_root(imbalance, Eg / 2, 10 * kT)
    solve.imbalance = imbalance  # for judging a Fermi level where the condition is flat
    intrinsic = bracketed_root(lambda x: log_n(x) - log_p(x), Eg / 2, 10 * kT)
    return {
        "EF_eV": EF,
        "n_cm3": mpmath.exp(log_n(EF)),
        "p_cm3": mpmath.exp(log_p(EF)),
        "Eg_eV": Eg,
        "ni_cm3": mpmath.exp(log_n(intrinsic)),
        "Nplus_cm3": mpmath.exp(log_ionized(donors, donor_offset, EF, kT)),
        "Nminus_cm3": mpmath.exp(log_ionized(acceptors, acceptor_offset, EF, kT)),
    }


def arguments(model, grid):
    material, statistics, donors, acceptors = model
    args = ["--material", material, "--statistics", statistics, "--format", "csv",
            "--temperatures", "%r:%r:%r" % grid]
    (dED, ND, gD), (dEA, NA, gA) = donors[0], acceptors[0]
    args += ["--dED1", repr(dED), "--ND1", repr(ND), "--gD", repr(gD),
             "--dEA1", repr(dEA), "--NA1", repr(NA), "--gA", repr(gA)]
    for flag, species in (("--donor", donors[1:]), ("--acceptor", acceptors[1:])):
        for dE, N, g in species:
            args += [flag, "%r:%r:%r" % (dE, N, g)]
    return args


def closest_double(value):
    return float(value)


def compare(program, model, grid):
    run = subprocess.run([program] + arguments(model, grid), capture_output=True, text=True,
                         env={"LC_ALL": "C"})
    if run.returncode != 0:
        return ["exit %d: %s" % (run.returncode, run.stderr.strip())]
    lines = run.stdout.strip().split("\n")
    keys = lines[0].split(",")
    problems = []
    for line in lines[1:]:
        got = dict(zip(keys, map(float, line.split(","))))
        want = solve(model, got["T_K"])
        # Where the condition is flat (equal donors and acceptors at a few kelvin), any level at
        # which ln(Q- / Q+) is zero within the rounding of a double will do.
        flat = abs(solve.imbalance(mpf(got["EF_eV"]))) <= FLAT_TOLERANCE
        if abs(mpf(got["EF_eV"]) - want["EF_eV"]) > EF_TOLERANCE and not flat:
            problems.append("T=%g EF %r, want %s" % (got["T_K"], got["EF_eV"],
                                                     mpmath.nstr(want["EF_eV"], 17)))
        for key in ("Eg_eV", "ni_cm3") if flat else (
                "n_cm3", "p_cm3", "Eg_eV", "ni_cm3", "Nplus_cm3", "Nminus_cm3"):
            exact = want[key]
            if closest_double(exact) == 0 and got[key] == 0:
                continue
            # A density that is a subnormal double carries fewer digits.
            floor = mpf(2) ** -1022
            error = abs(mpf(got[key]) - exact) / max(abs(exact), floor)
            if error > DENSITY_TOLERANCE and abs(mpf(got[key]) - exact) > floor:
                problems.append("T=%g %s %r, want %s" % (got["T_K"], key, got[key],
                                                         mpmath.nstr(exact, 17)))
    return problems


def random_species(rng, count, heavy):
    species = []
    for _ in range(count):
        concentration = 10 ** rng.uniform(10, 20.5 if heavy else 18)
        species.append((round(rng.uniform(5, 300), 3), float("%.4g" % concentration),
                        rng.choice([1.0, 2.0, 4.0, 0.5, 1.7])))
    return species


def random_case(rng):
    material = rng.choice(list(MATERIALS))
    statistics = rng.choice(["boltzmann", "fermi-dirac"])
    heavy = rng.random() < 0.4
    donors = random_species(rng, rng.randint(1, 3), heavy)
    acceptors = random_species(rng, rng.randint(1, 3), heavy and rng.random() < 0.3)
    if rng.random() < 0.2:
        acceptors[0] = (acceptors[0][0], 0.0, acceptors[0][2])
    if material == "default":
        donors[0] = (donors[0][0], donors[0][1], 2.0)  # not the fixed model
    # T from 1 K up to where the gap stays open (Si and GaAs close near 3000 K, Ge at 1765 K).
    top = {"default": 5000, "Si": 2900, "Ge": 1700, "GaAs": 2900, "4H-SiC": 5000, "GaN": 5000}
    first = float("%.3g" % rng.uniform(1, 40))
    last = float("%.4g" % rng.uniform(first + 50, top[material]))
    step = float("%.3g" % ((last - first) / rng.randint(3, 6)))
    return (material, statistics, donors, acceptors), (first, last, step)


FIXED_CASES = [
    # GaAs, Fermi-Dirac, 1e19 donors: degenerate at 300 K.
    (("GaAs", "fermi-dirac", [(39.0, 1e19, 1.0)], [(45.0, 1e10, 1.0)]), (300.0, 300.0, 10.0)),
    # Equal donors and acceptors at a few kelvin: a flat neutrality condition.
    (("Si", "boltzmann", [(45.0, 1e16, 2.0)], [(45.0, 1e16, 4.0)]), (1.0, 4.0, 1.0)),
    # Undoped, up to 5000 K.
    (("4H-SiC", "fermi-dirac", [(100.0, 0.0, 2.0)], [(200.0, 0.0, 4.0)]), (1.0, 5000.0, 999.8)),
    # Heavy acceptors in Ge.
    (("Ge", "fermi-dirac", [(10.0, 1e15, 2.0)], [(11.0, 3e20, 4.0), (50.0, 1e19, 4.0)]),
     (2.0, 1700.0, 283.0)),
]


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 11)
    cases = FIXED_CASES + [random_case(rng) for _ in range(count)]
    passed = failed = 0
    for model, grid in cases:
        problems = compare(program, model, grid)
        if problems:
            failed += 1
            print("MISMATCH %s %s" % (" ".join(arguments(model, grid)), grid))
            for problem in problems[:5]:
                print("  " + problem)
        else:
            passed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
