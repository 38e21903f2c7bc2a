#pragma once

// What electrons and holes with their mobilities carry: n, p in cm^-3, mobilities in cm^2/Vs,
// the elementary charge e in C.

// sigma = e (n mu_n + p mu_p), in S/cm.
double Conductivity(double n, double p, double muN, double muP, double elementaryCharge);

// R_H = r_H (p - b^2 n) / (e (p + b n)^2) in cm^3/C with b = mu_n / mu_p: positive where holes
// dominate.
double HallCoefficient(double n, double p, double b, double hallFactor, double elementaryCharge);
