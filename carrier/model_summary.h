#pragma once

#include <string>

#include "carrier/carrier_model.h"

// One line naming the model, for the window: material, statistics, species and grid.
std::string ModelSummary(const CarrierModel& model);
