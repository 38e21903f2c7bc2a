/*
 * Derives laboratory figures straight from measured data, without fitting a carrier model.
 * AnalyseHallData works point by point and carries relative uncertainties from the Hall
 * coefficient and the conductivity into the quantities computed from them. GapFromConductivity
 * instead uses many points together, fitting a straight line to the reduced conductivity. Both
 * leave the data unchanged and use the same physical constants.
 */
#include "fit/hall_analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "base/exceptions.h"
#include "carrier/physical_constants.h"
#include "fit/fit_messages.h"

namespace {

// The measured sample's constants: the SI's exact values.
const PhysicalConstants& kSi = ConstantsOf(ConstantSet::Codata);
// NaN spreads through products and quotients, so figures that depend on a missing input become NaN
// without a branch for each.
constexpr double kNotGiven = std::numeric_limits<double>::quiet_NaN();

// The relative standard uncertainty of point i's Hall coefficient, NaN without one.
double RelativeHallError(const MeasuredData& data, std::size_t i) {
  // The absolute uncertainty takes precedence over the relative one. It is divided by the
  // magnitude because a Hall coefficient may be negative: 2 on -50 gives 0.04.
  if (!data.sigmaAbsolute.empty()) return data.sigmaAbsolute[i] / std::abs(data.density[i]);
  if (!data.sigma.empty()) return data.sigma[i];
  return kNotGiven;
}

}  // namespace

std::vector<HallPoint> AnalyseHallData(const MeasuredData& data, const TemperatureLaw& hallFactor) {
  if (!data.Hall()) throw EInvalidModel(Say(kAnalysisNeedsHall));
  std::vector<HallPoint> points;
  for (std::size_t i = 0; i < data.T.size(); ++i) {
    HallPoint point;
    point.T = data.T[i];
    point.RH = data.density[i];
    const double hallRelative = RelativeHallError(data, i);
    point.RHError = hallRelative * std::abs(point.RH);
    // With r_H = 1, a coefficient of -62.4 cm^3/C gives about 1e17 cm^-3; the sign is dropped.
    point.nH = hallFactor.At(point.T) / (kSi.elementaryCharge * std::abs(point.RH));
    // A reciprocal keeps the relative uncertainty of its source, so nothing more is needed here or
    // for rho.
    point.nHError = hallRelative * point.nH;
    const bool conductive = !data.conductivity.empty();
    const double sigmaRelative =
        conductive && !data.conductivitySigma.empty() ? data.conductivitySigma[i] : kNotGiven;
    point.sigma = conductive ? data.conductivity[i] : kNotGiven;
    point.sigmaError = sigmaRelative * point.sigma;
    point.rho = 1 / point.sigma;
    point.rhoError = sigmaRelative * point.rho;
    point.muH = std::abs(point.RH) * point.sigma;
    // The two relative errors are added in quadrature as independent: 3% and 4% give 5%. If either
    // is missing, the result is NaN.
    point.muHError = std::hypot(hallRelative, sigmaRelative) * point.muH;
    points.push_back(point);
  }
  return points;
}

std::optional<ConductivityGap> GapFromConductivity(const MeasuredData& data,
                                                   std::optional<double> from) {
  if (data.conductivity.empty()) return std::nullopt;
  // Sorting indices instead of the data keeps each temperature paired with its conductivity and
  // leaves the caller's order alone.
  std::vector<std::size_t> order(data.T.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return data.T[a] < data.T[b]; });
  const auto reduced = [&](std::size_t i) {
    return std::log(data.conductivity[i]) - 1.5 * std::log(data.T[i]);
  };
  if (!from) {
    const auto lowest =
        std::min_element(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return reduced(a) < reduced(b); });
    // The next representable number above the minimum's temperature excludes that point from the
    // fit, while a start given by the caller is inclusive under the same comparison.
    from = std::nextafter(data.T[*lowest], std::numeric_limits<double>::infinity());
  }
  std::vector<double> x, y, temperatures;
  for (std::size_t i : order) {
    if (data.T[i] < *from) continue;
    x.push_back(1 / (kSi.boltzmann * data.T[i]));
    y.push_back(reduced(i));
    temperatures.push_back(data.T[i]);
  }
  const std::size_t n = x.size();
  // The error divides by n - 2, since the line uses up two parameters; three points are the least
  // that leave any scatter to judge.
  if (n < 3) return std::nullopt;
  const double meanX = std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(n);
  const double meanY = std::accumulate(y.begin(), y.end(), 0.0) / static_cast<double>(n);
  double sxx = 0, sxy = 0;
  for (std::size_t k = 0; k < n; ++k) {
    sxx += (x[k] - meanX) * (x[k] - meanX);
    sxy += (x[k] - meanX) * (y[k] - meanY);
  }
  const double slope = sxy / sxx;
  double scatter = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const double off = y[k] - meanY - slope * (x[k] - meanX);
    scatter += off * off;
  }
  const double slopeError = std::sqrt(scatter / static_cast<double>(n - 2) / sxx);
  ConductivityGap gap;
  // The slope is minus half the gap, so a slope of -0.56 eV means 1.12 eV, and its error doubles
  // likewise.
  gap.Eg = -2 * slope;
  gap.error = 2 * slopeError;
  gap.points = n;
  // The points were gathered in ascending temperature, so the first and last are the range.
  gap.from = temperatures.front();
  gap.to = temperatures.back();
  return gap;
}
