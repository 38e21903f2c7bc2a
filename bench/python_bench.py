"""The Python module against what a Python user would write instead: the same Fermi-Dirac sweep
in numpy and scipy (F_1/2 by scipy's quadrature, the level by scipy's brentq), and the cost of
one call for one temperature.

    PYTHONPATH=build/python python3 bench/python_bench.py

The plain version is timed on a sample of the temperatures (it takes about a millisecond each)
and its time per temperature is scaled to the whole sweep.
"""

import math
import sys
import time
import timeit

import numpy as np
from scipy import integrate, optimize

import carrier

TEMPERATURES = np.linspace(20, 1000, 100_000)
SAMPLE = TEMPERATURES[:: len(TEMPERATURES) // 400]

# The model both compute: silicon with one donor and one acceptor, Fermi-Dirac statistics.
MODEL = {"material": "Si-constant-masses", "statistics": "fermi-dirac", "donors": [(45, 1e17, 2)],
         "acceptors": [(45, 1e15, 4)]}
K_B = 8.617333262e-5  # eV/K
EG0, ALPHA, BETA = 1.17, 4.73e-4, 636.0
NC300, NV300 = 2.86e19, 3.10e19


def fermi_half(eta):
    """F_1/2(eta), normalized as 2/sqrt(pi) times the integral, by quadrature."""
    value, _ = integrate.quad(lambda x: math.sqrt(x) / (1 + math.exp(min(x - eta, 700))), 0,
                              np.inf)
    return 2 / math.sqrt(math.pi) * value


def plain_level(T):
    kT = K_B * T
    gap = EG0 - ALPHA * T * T / (T + BETA)
    nc, nv = NC300 * (T / 300) ** 1.5, NV300 * (T / 300) ** 1.5
    ed, nd, gd = gap - 0.045, 1e17, 2
    ea, na, ga = 0.045, 1e15, 4

    def charge(ef):
        n = nc * fermi_half((ef - gap) / kT)
        p = nv * fermi_half(-ef / kT)
        donors = nd / (1 + gd * math.exp(min((ef - ed) / kT, 700)))
        acceptors = na / (1 + ga * math.exp(min((ea - ef) / kT, 700)))
        return p + donors - n - acceptors

    return optimize.brentq(charge, -0.5, gap + 0.5, xtol=1e-12)


def main():
    start = time.perf_counter()
    for T in SAMPLE:
        plain_level(T)
    plain_per_T = (time.perf_counter() - start) / len(SAMPLE)

    module = min(timeit.repeat(lambda: carrier.calculate(temperatures=TEMPERATURES, **MODEL),
                               number=1, repeat=5))
    one = min(timeit.repeat(lambda: carrier.calculate(temperatures=[300.0]), number=2000,
                            repeat=5)) / 2000
    one_fd = min(timeit.repeat(lambda: carrier.calculate(temperatures=[300.0], **MODEL),
                               number=2000, repeat=5)) / 2000
    plain = plain_per_T * len(TEMPERATURES)
    print(f"numpy/scipy Fermi-Dirac sweep, 100000 T   {plain:10.2f} s "
          f"(from {len(SAMPLE)} temperatures)")
    print(f"carrier.calculate, 100000 T               {module * 1e3:10.2f} ms")
    print(f"module / plain                             {plain / module:10.0f}x faster "
          f"(goal >= 50x)")
    print(f"carrier.calculate, one temperature         {one * 1e6:10.2f} us (goal < 20 us)")
    print(f"the same, Si Fermi-Dirac                   {one_fd * 1e6:10.2f} us")
    return 0 if plain / module >= 50 and one < 20e-6 else 1


if __name__ == "__main__":
    sys.exit(main())
