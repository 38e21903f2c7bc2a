#include "python/transport_calls.h"

#include <pybind11/numpy.h>

#include <string>

#include "base/exceptions.h"
#include "base/message.h"
#include "texts/texts_messages.h"
#include "transport/silicon_resistivity.h"

namespace py = pybind11;

namespace {

using Values = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Each value converted (to its density, or to its resistivity), in a flat array of the same
// length; the first value the conversion refuses raises ValueError naming it.
py::array_t<double> ConvertSilicon(const Values& values, const std::string& dopantName,
                                   bool toDensity) {
  const std::optional<Dopant> dopant = FindDopant(dopantName);
  if (!dopant) throw EInvalidModel(Say(kUnknownDopant, {dopantName, DopantNames()}));
  const py::ssize_t count = values.size();
  py::array_t<double> converted(count);
  const double* in = values.data();
  double* out = converted.mutable_data();
  {
    py::gil_scoped_release released;
    for (py::ssize_t i = 0; i < count; ++i) {
      out[i] = toDensity ? SiliconDopantDensity(in[i], *dopant) : SiliconResistivity(in[i], *dopant);
    }
  }
  return converted;
}

}  // namespace

void DefineTransportCalls(py::module_& module) {
  module.def("silicon_conversion", &ConvertSilicon);
}
