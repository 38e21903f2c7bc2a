// Any measured-data text is either refused with an error of the core (naming its line), or gives
// points with a finite, positive temperature and, where it gives the conductivity, a finite,
// positive one at every point; Hall data analyse point by point into finite Hall densities, and the
// gap from the conductivity, where one is found, is finite.
//
// Input: the text, read with every sample figure given (a Hall voltage, a bar's voltage and van
// der Pauw's resistances all read).
#include <cmath>
#include <cstdint>
#include <string>

#include "base/exceptions.h"
#include "fit/hall_analysis.h"
#include "fit/measured_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const HallGeometry sample{1e-3, 0.5, 5e-4, 5e-3, 1e-3};
  MeasuredData measured;
  try {
    measured = ParseMeasuredData(text, "fuzz.txt", ",", &sample);
  } catch (const Exception&) {
    return 0;
  }
  for (std::size_t i = 0; i < measured.T.size(); ++i) {
    if (!(measured.T[i] > 0) || !std::isfinite(measured.T[i])) __builtin_trap();
    if (!measured.conductivity.empty() &&
        !(measured.conductivity[i] > 0 && std::isfinite(measured.conductivity[i]))) {
      __builtin_trap();
    }
  }
  if (!measured.conductivity.empty() && measured.conductivity.size() != measured.T.size()) {
    __builtin_trap();
  }
  if (!measured.Hall()) return 0;
  for (const HallPoint& point : AnalyseHallData(measured)) {
    if (point.RH != 0 && !(point.nH > 0)) __builtin_trap();
  }
  if (const auto gap = GapFromConductivity(measured)) {
    if (!std::isfinite(gap->Eg) || gap->points < 3) __builtin_trap();
  }
  return 0;
}
