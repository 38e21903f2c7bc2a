#!/usr/bin/env python3
"""An independent high-precision calculation of the general model, for cross-checking
`carrier-sweep --format csv`.

Written from the description of the model, not from the C++ code: mpmath at 40 digits, the
Fermi-Dirac integral as F_1/2(eta) = -Li_3/2(-e^eta), and the neutrality condition
n + sum N- = p + sum N+ solved by a bracketed root finder in the same precision. ni is solved
from n = p of the undoped material.

The constants are formed here from their definitions: the fixed set k = 1.38e-23 / 1.602e-19
eV/K and C = 4.82e15, and the CODATA 2022 set from k_B, e, h and m_e with
C = 2 (2 pi m_e k_B / h^2)^(3/2). Complete ionization takes N+ = N and N- = N.

Usage: model_reference.py PROGRAM [MODELS] [SEED]
       model_reference.py PROGRAM --write FILE [MODELS] [SEED]
       model_reference.py PROGRAM --stored FILE
The first form computes the reference now (slow: mpmath at 40 digits); with fewer MODELS than
fixed cases it runs the first fixed case and MODELS random ones, without the scan. --write runs
that check and stores the cases' arguments with their 40-digit rows in FILE; --stored runs
PROGRAM on the stored cases and compares with the stored rows, which takes seconds.
The full check runs PROGRAM on MODELS random models (every material and custom ones given by masses or by Nc
and Nv at 300 K, both statistics, both constant sets, both ionizations, 1 to 3 species of each
kind with degeneracies, heavy doping, linear, logarithmic and 1/T grids from 1 K to 5000 K where
the gap stays open) and on fixed cases, and a scan of ND1 at 300 K (--scan), and checks EF and Ei to 1e-10 eV and the densities and
ionized fractions to 1e-9 relative. Prints "N passed, M failed" and exits non-zero on a
mismatch.
"""
import json
import random
import subprocess
import sys

import mpmath
from mpmath import mp, mpf

mp.dps = 40

CONSTANTS = {  # k in eV/K, C in cm^-3 K^-1.5
    "fixed": (mpf(1.38e-23 / 1.602e-19), mpf(4.82e15)),  # k: the double quotient
    "codata": (mpf("1.380649e-23") / mpf("1.602176634e-19"),
               2 * (2 * mpmath.pi * mpf("9.1093837139e-31") * mpf("1.380649e-23")
                    / mpf("6.62607015e-34") ** 2) ** mpf(1.5) / 10 ** 6),
}
EF_TOLERANCE = 1e-10                # eV
DENSITY_TOLERANCE = 1e-9            # relative
FLAT_TOLERANCE = 1e-15              # |ln(Q- / Q+)|, a few units of a double's rounding

MATERIALS = {  # Eg0, alpha, beta, me, mh
    "default": (1.12, 0.0, 0.0, 0.33, 0.55),
    "Si-constant-masses": (1.170, 4.73e-4, 636.0, 1.18, 0.81),
    "Ge": (0.7437, 4.774e-4, 235.0, 0.55, 0.37),
    "GaAs": (1.519, 5.405e-4, 204.0, 0.067, 0.47),
    "4H-SiC": (3.265, 6.5e-4, 1300.0, 0.77, 1.0),
    "GaN": (3.47, 7.7e-4, 600.0, 0.20, 1.5),
}


def figures(material):
    """Eg0, alpha, beta and the states: ("mass", me, mh) or ("states300", Nc300, Nv300)."""
    if isinstance(material, dict):
        return {"alpha": 0, "beta": 0, **material}
    Eg0, alpha, beta, me, mh = MATERIALS[material]
    return {"Eg0": Eg0, "alpha": alpha, "beta": beta, "me": me, "mh": mh}


def gap(material, T):
    f = figures(material)
    if f["alpha"] == 0:
        return mpf(f["Eg0"])
    return mpf(f["Eg0"]) - mpf(f["alpha"]) * mpf(T) ** 2 / (mpf(T) + mpf(f["beta"]))


def log_states(material, C, T):
    f = figures(material)
    if "Nc300" in f:
        scale = mpf(1.5) * mpmath.log(T / 300)
        return mpmath.log(mpf(f["Nc300"])) + scale, mpmath.log(mpf(f["Nv300"])) + scale
    return (mpmath.log(C * mpf(f["me"]) ** mpf(1.5) * T ** mpf(1.5)),
            mpmath.log(C * mpf(f["mh"]) ** mpf(1.5) * T ** mpf(1.5)))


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


def log_fraction(g, offset, kT, complete):
    """ln of the ionized fraction 1 / (1 + g e^(offset / kT)), or 0 when ionization is complete."""
    if complete:
        return mpf(0)
    return -mpmath.log1p(g * mpmath.exp(offset / kT))


def log_ionized(species, level_of, EF, kT, complete):
    total = -mpmath.inf
    for dE, N, g in species:
        if N == 0:
            continue
        total = log_add(total, mpmath.log(N) + log_fraction(g, level_of(dE, EF), kT, complete))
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


def default_constants(material):
    return "fixed" if material == "default" else "codata"


def solve(model, T):
    material, statistics, donors, acceptors, constants, ionization = model
    k, C = CONSTANTS[constants or default_constants(material)]
    complete = ionization == "complete"
    T = mpf(T)
    kT = k * T
    Eg = gap(material, T)
    log_nc, log_nv = log_states(material, C, T)

    def log_n(EF):
        return log_nc + log_occupancy(statistics, (EF - Eg) / kT)

    def log_p(EF):
        return log_nv + log_occupancy(statistics, -EF / kT)

    def donor_offset(dE, EF):  # EF - E_donor
        return EF - (Eg - mpf("0.001") * mpf(dE))

    def acceptor_offset(dE, EF):  # E_acceptor - EF
        return mpf("0.001") * mpf(dE) - EF

    def imbalance(EF):
        negative = log_add(log_n(EF), log_ionized(acceptors, acceptor_offset, EF, kT, complete))
        positive = log_add(log_p(EF), log_ionized(donors, donor_offset, EF, kT, complete))
        return negative - positive

    EF = bracketed_root(imbalance, Eg / 2, 10 * kT)
    solve.imbalance = imbalance  # for judging a Fermi level where the condition is flat
    intrinsic = bracketed_root(lambda x: log_n(x) - log_p(x), Eg / 2, 10 * kT)
    want = {
        "EF_eV": EF,
        "n_cm3": mpmath.exp(log_n(EF)),
        "p_cm3": mpmath.exp(log_p(EF)),
        "Eg_eV": Eg,
        "ni_cm3": mpmath.exp(log_n(intrinsic)),
        "Nplus_cm3": mpmath.exp(log_ionized(donors, donor_offset, EF, kT, complete)),
        "Nminus_cm3": mpmath.exp(log_ionized(acceptors, acceptor_offset, EF, kT, complete)),
        "Ei_eV": intrinsic,
        "Ec_eV": Eg,
        "ni_boltzmann_cm3": mpmath.exp((log_nc + log_nv) / 2 - Eg / (2 * kT)),
        "Nc_cm3": mpmath.exp(log_nc),
        "Nv_cm3": mpmath.exp(log_nv),
    }
    for i, (dE, _, g) in enumerate(donors):
        want["fD%d" % (i + 1)] = mpmath.exp(log_fraction(g, donor_offset(dE, EF), kT, complete))
    for i, (dE, _, g) in enumerate(acceptors):
        want["fA%d" % (i + 1)] = mpmath.exp(log_fraction(g, acceptor_offset(dE, EF), kT, complete))
    return want


def grid_text(grid):
    if grid[0] in ("log", "inverse"):
        return "%s:%r:%r:%d" % grid
    return "%r:%r:%r" % grid


def arguments(model, grid):
    material, statistics, donors, acceptors, constants, ionization = model
    args = ["--statistics", statistics, "--format", "csv", "--temperatures", grid_text(grid)]
    if isinstance(material, dict):
        args += ["--material", "custom"]
        for key in ("Eg0", "alpha", "beta", "me", "mh", "Nc300", "Nv300"):
            if key in material:
                args += ["--" + key, repr(material[key])]
    else:
        args += ["--material", material]
    if constants:
        args += ["--constants", constants]
    if ionization:
        args += ["--ionization", ionization]
    (dED, ND, gD), (dEA, NA, gA) = donors[0], acceptors[0]
    args += ["--dED1", repr(dED), "--ND1", repr(ND), "--gD", repr(gD),
             "--dEA1", repr(dEA), "--NA1", repr(NA), "--gA", repr(gA)]
    for flag, species in (("--donor", donors[1:]), ("--acceptor", acceptors[1:])):
        for dE, N, g in species:
            args += [flag, "%r:%r:%r" % (dE, N, g)]
    return args


def closest_double(value):
    return float(value)


def run_program(program, args):
    """(keys, rows as dicts of floats) of PROGRAM's CSV, or (None, [the failure])."""
    run = subprocess.run([program] + args, capture_output=True, text=True, env={"LC_ALL": "C"})
    if run.returncode != 0:
        return None, ["exit %d: %s" % (run.returncode, run.stderr.strip())]
    lines = run.stdout.strip().split("\n")
    keys = lines[0].split(",")
    return keys, [dict(zip(keys, map(float, line.split(",")))) for line in lines[1:]]


def flat_interval(imbalance, EF):
    """Where ln(Q- / Q+) is zero within a double's rounding around EF, when that reaches beyond
    the tolerance of EF (equal donors and acceptors at a few kelvin): any level in it will do.
    None where the condition is steep. The condition rises with EF."""
    if (abs(imbalance(EF + EF_TOLERANCE)) > FLAT_TOLERANCE
            and abs(imbalance(EF - EF_TOLERANCE)) > FLAT_TOLERANCE):
        return None
    width = mpf(EF_TOLERANCE)
    return (bracketed_root(lambda x: imbalance(x) + FLAT_TOLERANCE, EF, width),
            bracketed_root(lambda x: imbalance(x) - FLAT_TOLERANCE, EF, width))


def reference_row(model, T):
    """The 40-digit values at T, with the flat interval of the Fermi level where there is one."""
    want = solve(model, T)
    want["flat"] = flat_interval(solve.imbalance, want["EF_eV"])
    return want


def check_rows(keys, got_rows, want_rows, label):
    """Compares the program's rows with the reference rows (same temperatures, same order)."""
    if len(got_rows) != len(want_rows):
        return ["%d rows, want %d" % (len(got_rows), len(want_rows))]
    problems = []
    for got, want in zip(got_rows, want_rows):
        if got["T_K"] != float(want["T_K"]):
            problems.append("T=%r, want %r" % (got["T_K"], float(want["T_K"])))
            continue
        flat = want["flat"] is not None and want["flat"][0] <= mpf(got["EF_eV"]) <= want["flat"][1]
        if abs(mpf(got["EF_eV"]) - want["EF_eV"]) > EF_TOLERANCE and not flat:
            problems.append("%s EF %r, want %s" % (label(got), got["EF_eV"],
                                                   mpmath.nstr(want["EF_eV"], 17)))
        if abs(mpf(got["Ei_eV"]) - want["Ei_eV"]) > EF_TOLERANCE:
            problems.append("%s Ei %r, want %s" % (label(got), got["Ei_eV"],
                                                   mpmath.nstr(want["Ei_eV"], 17)))
        values = set(want) - {"T_K", "EF_eV", "Ei_eV", "flat"}
        if values != set(keys) - {"T_K", "EF_eV", "Ei_eV"}:
            problems.append("columns %s" % ",".join(keys))
        fractions = [key for key in want if key[:2] in ("fD", "fA")]
        for key in ["Eg_eV", "ni_cm3", "Ec_eV", "ni_boltzmann_cm3", "Nc_cm3", "Nv_cm3"] + ([] if flat else [
                "n_cm3", "p_cm3", "Nplus_cm3", "Nminus_cm3"] + fractions):
            exact = want[key]
            if closest_double(exact) == 0 and got[key] == 0:
                continue
            # A density that is a subnormal double carries fewer digits.
            floor = mpf(2) ** -1022
            error = abs(mpf(got[key]) - exact) / max(abs(exact), floor)
            if error > DENSITY_TOLERANCE and abs(mpf(got[key]) - exact) > floor:
                problems.append("%s %s %r, want %s" % (label(got), key, got[key],
                                                       mpmath.nstr(exact, 17)))
    return problems


def at_temperature(row):
    return "T=%g" % row["T_K"]


def compare(program, model, grid):
    """Runs the program and checks it against the reference computed now."""
    args = arguments(model, grid)
    keys, got_rows = run_program(program, args)
    if keys is None:
        return got_rows
    want_rows = []
    for got in got_rows:
        want = reference_row(model, got["T_K"])
        want["T_K"] = got["T_K"]
        want_rows.append(want)
    return check_rows(keys, got_rows, want_rows, at_temperature)


def random_species(rng, count, heavy):
    species = []
    for _ in range(count):
        concentration = 10 ** rng.uniform(10, 20.5 if heavy else 18)
        species.append((round(rng.uniform(5, 300), 3), float("%.4g" % concentration),
                        rng.choice([1.0, 2.0, 4.0, 0.5, 1.7])))
    return species


def random_material(rng):
    """A built-in material, or a custom one given by masses or by Nc and Nv at 300 K."""
    choice = rng.random()
    if choice < 0.7:
        return rng.choice(list(MATERIALS))
    material = {"Eg0": round(rng.uniform(0.3, 3.5), 4)}
    if rng.random() < 0.7:
        material["alpha"] = float("%.3g" % rng.uniform(1e-4, 9e-4))
        material["beta"] = float("%.3g" % rng.uniform(100, 1500))
    if choice < 0.85:
        material["me"] = float("%.3g" % rng.uniform(0.05, 1.5))
        material["mh"] = float("%.3g" % rng.uniform(0.05, 1.5))
    else:
        material["Nc300"] = float("%.3g" % 10 ** rng.uniform(17, 20))
        material["Nv300"] = float("%.3g" % 10 ** rng.uniform(17, 20))
    return material


def top_temperature(material):
    """Up to where the gap stays open (Si and GaAs close near 3000 K, Ge at 1765 K)."""
    top = {"default": 5000, "Si-constant-masses": 2900, "Ge": 1700, "GaAs": 2900, "4H-SiC": 5000, "GaN": 5000}
    if not isinstance(material, dict):
        return top[material]
    for T in range(5000, 100, -100):
        if gap(material, T) > 0.05:
            return T
    return 100


def random_case(rng):
    material = random_material(rng)
    statistics = rng.choice(["boltzmann", "fermi-dirac"])
    constants = rng.choice([None, None, "fixed", "codata"])
    ionization = rng.choice([None, None, None, "incomplete", "complete"])
    heavy = rng.random() < 0.4
    donors = random_species(rng, rng.randint(1, 3), heavy)
    acceptors = random_species(rng, rng.randint(1, 3), heavy and rng.random() < 0.3)
    if rng.random() < 0.2:
        acceptors[0] = (acceptors[0][0], 0.0, acceptors[0][2])
    if material == "default":
        donors[0] = (donors[0][0], donors[0][1], 2.0)  # not the fixed model
    first = float("%.3g" % rng.uniform(1, 40))
    last = float("%.4g" % rng.uniform(first + 50, top_temperature(material)))
    kind = rng.choice(["linear", "linear", "log", "inverse"])
    if kind == "linear":
        grid = (first, last, float("%.3g" % ((last - first) / rng.randint(3, 6))))
    else:
        grid = (kind, first, last, rng.randint(2, 6))
    return (material, statistics, donors, acceptors, constants, ionization), grid


CUSTOM_SI = {"Eg0": 1.1695, "alpha": 4.73e-4, "beta": 636.0, "me": 1.08, "mh": 0.55}

FIXED_CASES = [
    # GaAs, Fermi-Dirac, 1e19 donors: degenerate at 300 K.
    (("GaAs", "fermi-dirac", [(39.0, 1e19, 1.0)], [(45.0, 1e10, 1.0)], None, None),
     (300.0, 300.0, 10.0)),
    # Equal donors and acceptors at a few kelvin: a flat neutrality condition.
    (("Si-constant-masses", "boltzmann", [(45.0, 1e16, 2.0)], [(45.0, 1e16, 4.0)], None, None), (1.0, 4.0, 1.0)),
    # Undoped, up to 5000 K.
    (("4H-SiC", "fermi-dirac", [(100.0, 0.0, 2.0)], [(200.0, 0.0, 4.0)], None, None),
     (1.0, 5000.0, 999.8)),
    # Heavy acceptors in Ge, with the fixed constants.
    (("Ge", "fermi-dirac", [(10.0, 1e15, 2.0)], [(11.0, 3e20, 4.0), (50.0, 1e19, 4.0)], "fixed",
      None), (2.0, 1700.0, 283.0)),
    # Phosphorus in a silicon given by its figures, 180 temperatures from 40 K to 1000 K, with
    # incomplete and with complete ionization.
    ((CUSTOM_SI, "fermi-dirac", [(45.59, 1e15, 2.0)], [(45.0, 0.0, 1.0)], None, None),
     ("log", 40.0, 1000.0, 180)),
    ((CUSTOM_SI, "fermi-dirac", [(45.59, 1e15, 2.0)], [(45.0, 0.0, 1.0)], None, "complete"),
     ("log", 40.0, 1000.0, 180)),
    # Nc and Nv at 300 K instead of the masses, on a grid uniform in 1/T.
    (({"Eg0": 1.42, "Nc300": 4.7e17, "Nv300": 9.0e18}, "boltzmann", [(6.0, 1e17, 2.0)],
      [(30.0, 1e15, 4.0)], "codata", None), ("inverse", 20.0, 1000.0, 12)),
]


# A scan of ND1 at 300 K: Si, Fermi-Dirac, complete ionization, no acceptors (one row per value,
# the scanned value first).
SCAN_CASE = (("Si-constant-masses", "fermi-dirac", [(45.0, 1e16, 2.0)], [(45.0, 0.0, 4.0)], None, "complete"),
             "ND1=log:1e15:1e20:110", 300.0)


def scan_arguments(model, scan, T):
    args = arguments(model, (T, T, 1.0))
    at = args.index("--temperatures")
    del args[at:at + 2]
    return args + ["--scan", scan, "--temperature", repr(T)]


def scan_reference_rows(model, got_rows, T):
    """The reference at each scanned ND1 the program printed (Fermi level and densities)."""
    material, statistics, donors, acceptors, constants, ionization = model
    rows = []
    for got in got_rows:
        scanned = [(donors[0][0], got["ND1_cm3"], donors[0][2])] + donors[1:]
        want = solve((material, statistics, scanned, acceptors, constants, ionization), T)
        rows.append({"ND1_cm3": got["ND1_cm3"], "EF_eV": want["EF_eV"], "n_cm3": want["n_cm3"],
                     "p_cm3": want["p_cm3"]})
    return rows


def check_scan_rows(got_rows, want_rows):
    problems = [] if len(got_rows) == 110 else ["%d rows" % len(got_rows)]
    for got, want in zip(got_rows, want_rows):
        if got["ND1_cm3"] != float(want["ND1_cm3"]):
            problems.append("ND1=%r, want %r" % (got["ND1_cm3"], float(want["ND1_cm3"])))
            continue
        if abs(mpf(got["EF_eV"]) - want["EF_eV"]) > EF_TOLERANCE:
            problems.append("ND1=%g EF %r, want %s" % (got["ND1_cm3"], got["EF_eV"],
                                                       mpmath.nstr(want["EF_eV"], 17)))
        for key in ("n_cm3", "p_cm3"):
            if abs(mpf(got[key]) / want[key] - 1) > DENSITY_TOLERANCE:
                problems.append("ND1=%g %s %r, want %s" % (got["ND1_cm3"], key, got[key],
                                                           mpmath.nstr(want[key], 17)))
    return problems


def compare_scan(program, model, scan, T):
    keys, got_rows = run_program(program, scan_arguments(model, scan, T))
    if keys is None:
        return got_rows
    return check_scan_rows(got_rows, scan_reference_rows(model, got_rows, T))


# The stored reference: every case's arguments with its rows at 40 digits, written once by
# --write and read by --stored, so that the everyday check needs no high-precision arithmetic.

def stored_number(value):
    if isinstance(value, float):
        return repr(value)
    return mpmath.nstr(value, 40, min_fixed=1, max_fixed=0)


def stored_row(row):
    out = {}
    for key, value in row.items():
        if key == "flat":
            out[key] = None if value is None else [stored_number(v) for v in value]
        else:
            out[key] = stored_number(value)
    return out


def loaded_row(row):
    out = {}
    for key, value in row.items():
        if key == "flat":
            out[key] = None if value is None else [mpf(v) for v in value]
        elif key in ("T_K", "ND1_cm3"):
            out[key] = value
        else:
            out[key] = mpf(value)
    return out


def write_reference(program, path, cases):
    """Runs the live check on every case and stores its reference rows."""
    stored = {"cases": [], "scan": None}
    failed = 0
    for model, grid in cases:
        args = arguments(model, grid)
        keys, got_rows = run_program(program, args)
        if keys is None:
            raise SystemExit("cannot store %s: %s" % (" ".join(args), got_rows[0]))
        rows = []
        for got in got_rows:
            want = reference_row(model, got["T_K"])
            want["T_K"] = got["T_K"]
            rows.append(want)
        problems = check_rows(keys, got_rows, rows, at_temperature)
        failed += report(args, problems)
        stored["cases"].append({"args": args, "rows": [stored_row(row) for row in rows]})
    model, scan, T = SCAN_CASE
    args = scan_arguments(model, scan, T)
    keys, got_rows = run_program(program, args)
    rows = scan_reference_rows(model, got_rows, T)
    failed += report(args, check_scan_rows(got_rows, rows))
    stored["scan"] = {"args": args, "rows": [stored_row(row) for row in rows]}
    with open(path, "w") as out:
        out.write(stored_text(stored))
    return failed


def stored_text(stored):
    """The stored reference as JSON with one line per row, for readable diffs."""
    def block(entry):
        rows = ",\n".join("  " + json.dumps(row) for row in entry["rows"])
        return '{"args": %s,\n "rows": [\n%s]}' % (json.dumps(entry["args"]), rows)
    cases = ",\n".join(block(case) for case in stored["cases"])
    return '{"cases": [\n%s],\n"scan": %s}\n' % (cases, block(stored["scan"]))


def check_stored(program, path):
    with open(path) as source:
        stored = json.load(source)
    passed = failed = 0
    for case in stored["cases"]:
        keys, got_rows = run_program(program, case["args"])
        problems = got_rows if keys is None else check_rows(
            keys, got_rows, [loaded_row(row) for row in case["rows"]], at_temperature)
        failed += report(case["args"], problems)
        passed += not problems
    scan = stored["scan"]
    keys, got_rows = run_program(program, scan["args"])
    problems = got_rows if keys is None else check_scan_rows(
        got_rows, [loaded_row(row) for row in scan["rows"]])
    failed += report(scan["args"], problems)
    passed += not problems
    return passed, failed


def report(args, problems):
    if problems:
        print("MISMATCH %s" % " ".join(args))
        for problem in problems[:5]:
            print("  " + problem)
    return 1 if problems else 0


def main():
    args = sys.argv[1:]
    if len(args) >= 3 and args[1] in ("--stored", "--write"):
        program, mode, path = args[:3]
        if mode == "--write":
            count = int(args[3]) if len(args) > 3 else 24
            rng = random.Random(int(args[4]) if len(args) > 4 else 11)
            cases = FIXED_CASES + [random_case(rng) for _ in range(count)]
            failed = write_reference(program, path, cases)
            print("stored %d cases and the scan in %s, %d failed" % (len(cases), path, failed))
            return 1 if failed else 0
        passed, failed = check_stored(program, path)
        print("%d passed, %d failed" % (passed, failed))
        return 1 if failed else 0
    program = args[0]
    count = int(args[1]) if len(args) > 1 else 20
    rng = random.Random(int(args[2]) if len(args) > 2 else 11)
    fixed = FIXED_CASES if count >= len(FIXED_CASES) else FIXED_CASES[:1]
    cases = fixed + [random_case(rng) for _ in range(count)]
    passed = failed = 0
    for model, grid in cases:
        problems = compare(program, model, grid)
        failed += report(arguments(model, grid), problems)
        passed += not problems
    if count >= len(FIXED_CASES):
        problems = compare_scan(program, *SCAN_CASE)
        failed += report(["scan", SCAN_CASE[1]], problems)
        passed += not problems
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
