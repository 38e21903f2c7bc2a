/*
 * Gives Python three calls: silicon conversion, reading measured data, and Hall analysis. Each
 * takes its arguments as C++ values or arrays, runs the library code, and hands back numpy arrays,
 * alone or in a dict by column name. The conversion and the file reading release the interpreter
 * lock while they work, so the Python objects they need are made before or after that stretch.
 */
#include "python/transport_calls.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>

#include "base/exceptions.h"
#include "base/message.h"
#include "fit/hall_analysis.h"
#include "fit/measured_data.h"
#include "outputs/hall_report.h"
#include "python/module_arrays.h"
#include "texts/texts_messages.h"
#include "transport/silicon_resistivity.h"

namespace py = pybind11;

namespace {

using Values = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Each value converted (to its density, or to its resistivity), in a flat array of the same
// length; the first value the conversion refuses raises ValueError naming it.
py::array_t<double> ConvertSilicon(const Values& values, const std::string& dopantName,
                                   bool toDensity) {
  // The dopant is looked up once, before the loop, so an unknown name is refused even for an empty
  // array.
  const std::optional<Dopant> dopant = FindDopant(dopantName);
  if (!dopant) throw EInvalidModel(Say(kUnknownDopant, {dopantName, DopantNames()}));
  const py::ssize_t count = values.size();
  py::array_t<double> converted(count);
  // Both pointers are fetched while the lock is held; the loop then touches plain memory and no
  // Python object.
  const double* in = values.data();
  double* out = converted.mutable_data();
  {
    // The enclosing braces take the lock back before the array is returned, and also when a
    // conversion throws.
    py::gil_scoped_release released;
    for (py::ssize_t i = 0; i < count; ++i) {
      out[i] =
          toDensity ? SiliconDopantDensity(in[i], *dopant) : SiliconResistivity(in[i], *dopant);
    }
  }
  return converted;
}

// A measured-data file read as carrier-sweep --data reads it, the sample's figures as
// --current, --field, ... take them (a number with its unit, or SI; None: not given): its columns
// as arrays, named for what they hold.
py::dict ReadMeasured(const std::string& path, const std::optional<std::string>& current,
                      const std::optional<std::string>& field,
                      const std::optional<std::string>& thickness,
                      const std::optional<std::string>& length,
                      const std::optional<std::string>& width) {
  const auto read = [](const std::optional<std::string>& text, GeometryQuantity kind,
                       const char* option) {
    // A figure not given is passed on as 0.0.
    return text ? ReadGeometryQuantity(*text, kind, option, ".") : 0.0;
  };
  const HallGeometry sample{read(current, GeometryQuantity::Current, "current"),
                            read(field, GeometryQuantity::Field, "field"),
                            read(thickness, GeometryQuantity::Thickness, "thickness"),
                            read(length, GeometryQuantity::Thickness, "length"),
                            read(width, GeometryQuantity::Thickness, "width")};
  MeasuredData data;
  {
    py::gil_scoped_release released;
    // Path and sample are C++ values by now, so the file can be read without the lock; building
    // the dict below needs it again.
    data = ReadMeasuredData(path, ".", &sample);
  }
  py::dict columns;
  columns["T_K"] = ArrayOf(data.T);
  // The density column holds one of three things, and its key says which: Hall coefficients first,
  // otherwise the carrier decides between n and p.
  columns[data.Hall()                                  ? "RH_cm3C"
          : data.carrier == MeasuredCarrier::Electrons ? "n_cm3"
                                                       : "p_cm3"] = ArrayOf(data.density);
  if (!data.sigma.empty()) columns["sigma_rel"] = ArrayOf(data.sigma);
  if (!data.conductivity.empty()) columns["sigma_S_cm"] = ArrayOf(data.conductivity);
  if (!data.conductivitySigma.empty()) columns["rho_rel"] = ArrayOf(data.conductivitySigma);
  return columns;
}

// Hall data analysed point by point: the analysis's columns, the conduction type and the gap
// from the intrinsic conductivity (or None).
py::tuple AnalyseHall(std::vector<double> T, std::vector<double> hall, std::vector<double> sigma,
                      std::vector<double> conductivity, std::vector<double> conductivitySigma,
                      const std::string& hallFactor, std::optional<double> intrinsicFrom) {
  // The vectors are moved into the data and must not be used after this call.
  MeasuredData data = MeasuredDataOf(MeasuredCarrier::Electrons, std::move(T), std::move(hall),
                                     std::move(sigma), MeasuredQuantity::HallCoefficient);
  // Either vector alone is enough to go in here, so errors given without conductivities are passed
  // on rather than dropped.
  if (!conductivity.empty() || !conductivitySigma.empty()) {
    AddConductivity(data, std::move(conductivity), std::move(conductivitySigma));
  }
  HallAnalysis analysis;
  analysis.points = AnalyseHallData(data, ReadHallFactor(hallFactor, "."));
  analysis.gap = GapFromConductivity(data, intrinsicFrom);
  Columns columns;
  for (std::string& key : HallPointKeys())
    columns.emplace_back(std::move(key), std::vector<double>());
  for (const HallPoint& point : analysis.points) {
    const std::vector<double> row = HallPointValues(point);
    // Values are matched to keys by position alone: HallPointValues must give at least as many
    // values as HallPointKeys gives keys, in the same order.
    for (std::size_t c = 0; c < columns.size(); ++c) columns[c].second.push_back(row[c]);
  }
  py::object gap = py::none();
  if (analysis.gap) {
    py::dict found;
    found["Eg_eV"] = analysis.gap->Eg;
    found["error_eV"] = analysis.gap->error;
    found["points"] = analysis.gap->points;
    found["from_K"] = analysis.gap->from;
    found["to_K"] = analysis.gap->to;
    gap = found;
  }
  return py::make_tuple(DictOf(columns), HallConductionType(analysis), gap);
}

}  // namespace

// No argument names or defaults are registered, so Python must pass every argument by position,
// with None for an optional one. The conversions of lists and None come from pybind11/stl.h.
void DefineTransportCalls(py::module_& module) {
  module.def("silicon_conversion", &ConvertSilicon);
  module.def("read_measured_data", &ReadMeasured);
  module.def("analyse_hall", &AnalyseHall);
}
