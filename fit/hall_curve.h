#pragma once

#include <vector>

#include "carrier/carrier_model.h"
#include "fit/hall.h"

// The model's Hall coefficient against temperature, as a chart draws it beside measured points.
struct HallCurve {
  std::vector<double> T;                // K
  std::vector<double> hallCoefficient;  // cm^3/C, signs kept
};

// R_H of `model` with the Hall settings given: at 400 temperatures evenly in 1/T over the range
// of `dataT` when it spans one, else on the model's own grid.
HallCurve ModelHallCurve(CarrierModel model, const HallSettings& hall,
                         const std::vector<double>& dataT);
