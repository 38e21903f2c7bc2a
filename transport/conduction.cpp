/*
 * Evaluates closed-form expressions for two carriers, without checking the arguments.
 */
#include "transport/conduction.h"

double Conductivity(double n, double p, double muN, double muP, double elementaryCharge) {
  return elementaryCharge * (n * muN + p * muP);
}

double HallCoefficient(double n, double p, double b, double hallFactor, double elementaryCharge) {
  const double weighted = p + b * n;
  // Zero where p = b^2 n; without carriers 0 / 0 gives NaN.
  return hallFactor * (p - b * b * n) / (elementaryCharge * weighted * weighted);
}
