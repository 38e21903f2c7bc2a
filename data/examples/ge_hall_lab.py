"""Writes ge_hall_lab.txt: the raw readings of a Hall lab on p-type germanium, made by the model.

The sample: Ge, Fermi-Dirac statistics, NA = 1e15 cm-3 (dEA = 11 meV, gA = 4), ND = 2e14 cm-3
(dED = 12 meV, gD = 2); mobilities mu_n = 3900 (T/300 K)^-1.66 and mu_p = 1900 (T/300 K)^-2.33
cm2/Vs; Hall factor 1. Read at 1 mA and 0.5 T on a van der Pauw square 0.5 mm thick whose second
resistance is 1.3 times the first, from 20 K (evenly in 1/T to 200 K) to 600 K (every 20 K);
1 % normal noise on each reading.

    PYTHONPATH=build/python python3 data/examples/ge_hall_lab.py > data/examples/ge_hall_lab.txt
"""

import math

import numpy as np

import carrier

CURRENT, FIELD, THICKNESS = 1e-3, 0.5, 5e-4  # A, T, m
RATIO = 1.3  # Rvdp2 / Rvdp1
E = 1.602176634e-19

# 30 points evenly in 1/T from 20 K to 200 K (the freeze-out), then every 20 K to 600 K.
temperatures = np.concatenate([1 / np.linspace(1 / 20, 1 / 200, 30), np.arange(220, 601, 20)])
r = carrier.calculate(material="Ge", statistics="fermi-dirac", dEA1=11, NA1=1e15, gA=4, dED1=12,
                      ND1=2e14, gD=2, temperatures=temperatures)
mu_n = 3900 * (r["T_K"] / 300) ** -1.66
mu_p = 1900 * (r["T_K"] / 300) ** -2.33
n, p = r["n_cm3"], r["p_cm3"]
sigma = E * (n * mu_n + p * mu_p)  # S/cm
hall = (p * mu_p**2 - n * mu_n**2) / (E * (n * mu_n + p * mu_p) ** 2)  # cm3/C

# exp(-y) + exp(-RATIO y) = 1 with y = pi R1 d / rho: solved once by bisection.
low, high = 0.0, 2.0
for _ in range(200):
    y = 0.5 * (low + high)
    low, high = (y, high) if math.exp(-y) + math.exp(-RATIO * y) > 1 else (low, y)

rng = np.random.default_rng(7)
noise = lambda: 1 + 0.01 * rng.standard_normal(len(n))
rho_m = 0.01 / sigma  # ohm m
r1 = y * rho_m / (math.pi * THICKNESS) * noise()
r2 = RATIO * y * rho_m / (math.pi * THICKNESS) * noise()
vh_mV = hall * 1e-6 * CURRENT * FIELD / THICKNESS * 1e3 * noise()

print("# Raw readings of a Hall lab on p-type germanium (synthetic: data/examples/ge_hall_lab.py")
print("# says how they were made). 1 mA, 0.5 T, a van der Pauw square 0.5 mm thick; 1 % noise.")
print("T_K\tVH_mV\tRvdp1_ohm\tRvdp2_ohm\tsigma_rel\trho_rel")
for row in zip(r["T_K"], vh_mV, r1, r2):
    print("{:.4g}\t{:.5g}\t{:.5g}\t{:.5g}\t0.01\t0.014".format(*row))
