/*
 * Runs the carrier model over temperature and turns each row's densities into a Hall coefficient,
 * with the elementary charge of the model's own constants.
 */
#include "fit/hall_curve.h"

#include <algorithm>

#include "carrier/calculation_request.h"
#include "carrier/physical_constants.h"

HallCurve ModelHallCurve(CarrierModel model, const HallSettings& hall,
                         const std::vector<double>& dataT) {
  if (!dataT.empty()) {
    const auto [lowest, highest] = std::minmax_element(dataT.begin(), dataT.end());
    // A single or repeated temperature spans no range and leaves the grid alone.
    if (*highest > *lowest) model.grid = SpacedGrid(GridKind::Inverse, *lowest, *highest, 400);
  }
  const double charge = ConstantsOf(model.constants).elementaryCharge;
  HallCurve curve;
  for (const ModelRow& row : RunCalculation(CalculationRequestOf(model), {}).rows) {
    curve.T.push_back(row.T);
    curve.hallCoefficient.push_back(HallCoefficientAt(row.n, row.p, row.T, hall, charge));
  }
  return curve;
}
