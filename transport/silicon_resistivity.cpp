/*
 * Converts between resistivity and dopant density with a separate fit for each direction and
 * dopant. Both conversions first fetch the range, which refuses an unsupported dopant, then check
 * the value against it, and only then evaluate the fit. That order keeps zero, negative and NaN
 * values away from the divisions and logarithms.
 */
#include "transport/silicon_resistivity.h"

#include <cmath>
#include <string>

#include "base/exceptions.h"
#include "number_texts/number_format.h"
#include "transport/transport_messages.h"

namespace {

void RefuseOtherDopants(Dopant dopant) {
  if (dopant != Dopant::Boron && dopant != Dopant::Phosphorus) {
    throw EInvalidModel(Say(kConversionDopant, {DopantName(dopant)}));
  }
}

bool Within(double value, double lowest, double highest) {
  // Both ends belong to the range.
  return value >= lowest && value <= highest;  // false for NaN
}

// Z of the phosphorus conversions: a ratio of two cubics in u.
double Rational(const double (&numerator)[4], const double (&denominator)[4], double u) {
  // Nested multiplication, with the coefficients from the constant term up to the cubic one.
  const double top = numerator[0] + u * (numerator[1] + u * (numerator[2] + u * numerator[3]));
  const double bottom =
      denominator[0] + u * (denominator[1] + u * (denominator[2] + u * denominator[3]));
  return top / bottom;
}

}  // namespace

ConversionRange SiliconConversionRange(Dopant dopant) {
  RefuseOtherDopants(dopant);
  if (dopant == Dopant::Boron) return {1e-4, 1e4, 1e12, 1e21};
  // Only phosphorus gets here, since the other dopants have thrown or returned.
  return {2e-4, 4e3, 1e12, 5e20};
}

double SiliconResistivity(double N, Dopant dopant) {
  const ConversionRange range = SiliconConversionRange(dopant);
  if (!Within(N, range.lowestDensity, range.highestDensity)) {
    throw EInvalidModel(Say(kDensityOutOfRange,
                            {ShortestText(N), DopantName(dopant), ShortestText(range.lowestDensity),
                             ShortestText(range.highestDensity)}));
  }
  if (dopant == Dopant::Boron) {
    // At N = 1e16 the terms are 1.305 and about 0.138, together 1.44 ohm cm.
    return 1.305e16 / N + 1.133e17 / (N * (1 + std::pow(2.58e-19 * N, -0.737)));
  }
  // Here u is log10(N) - 16, so N = 1e16 leaves z = -3.0769 and gives about 0.523 ohm cm.
  const double z = Rational({-3.0769, 2.2108, -0.62272, 0.057501},
                            {1, -0.68157, 0.19833, -0.018376}, std::log10(N) - 16);
  return 6.242e18 / N * std::pow(10.0, z);
}

double SiliconDopantDensity(double rho, Dopant dopant) {
  const ConversionRange range = SiliconConversionRange(dopant);
  if (!Within(rho, range.lowestResistivity, range.highestResistivity)) {
    throw EInvalidModel(Say(kResistivityOutOfRange, {ShortestText(rho), DopantName(dopant),
                                                     ShortestText(range.lowestResistivity),
                                                     ShortestText(range.highestResistivity)}));
  }
  if (dopant == Dopant::Boron) {
    return 1.330e16 / rho + 1.082e17 / (rho * (1 + std::pow(54.56 * rho, 1.105)));
  }
  // Here u is log10(rho) without a shift: rho = 1 leaves z = -3.1083 and gives about 4.86e15
  // cm^-3.
  const double z = Rational({-3.1083, -3.2626, -1.2196, -0.13923}, {1, 1.0265, 0.38755, 0.041833},
                            std::log10(rho));
  return 6.242e18 / rho * std::pow(10.0, z);
}
