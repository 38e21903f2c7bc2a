// The compiled part of the Python module `carrier` (carrier._core): the program's own calculation,
// scans, fits, distributions and result files, with numpy arrays in and out. The Python part
// (carrier/__init__.py) gives the calls their keywords, results and documentation.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <limits>

#include "base/error_text.h"
#include "base/exceptions.h"
#include "base/language.h"
#include "base/version.h"
#include "carrier/carrier_model.h"
#include "carrier/energy_distribution.h"
#include "carrier/gsl_error_handler.h"
#include "carrier/material.h"
#include "carrier/material_catalog.h"
#include "carrier/model_scan.h"
#include "defects/defect_file.h"
#include "defects/defect_solver.h"
#include "fit/parameter_fit.h"
#include "number_texts/number_parse.h"
#include "number_texts/result_file.h"
#include "outputs/defect_report.h"
#include "outputs/fit_report.h"
#include "outputs/model_output.h"
#include "outputs/result_columns.h"
#include "python/model_keywords.h"
#include "python/module_arrays.h"
#include "python/transport_calls.h"
#include "settings/calculation_options.h"
#include "settings/fit_options.h"
#include "settings/fit_setting_table.h"
#include "settings/scan_options.h"
#include "settings/settings_messages.h"
#include "texts/model_settings.h"
#include "texts/scan_texts.h"
#include "texts/table_calculation.h"

namespace py = pybind11;

namespace {

// The output columns of `rows`, keyed as carrier-sweep's CSV heading.
// One number given as a number or a text (read as carrier-sweep reads an option), or `otherwise`
// for None.
double OneNumber(py::handle value, double otherwise, const char* name, const char* call) {
  if (value.is_none()) return otherwise;
  return ParseDouble(KeywordText(value, name, call), ".");
}

// Ctrl-C while the core works: the interpreter is asked, with the GIL, at most every 20 ms from
// the core's thread (at a fit's evaluations, between a calculation's rows); once it has raised
// KeyboardInterrupt the core is told to stop, and the caller throws it when the core returns.
class InterruptAsker {
 public:
  bool KeepGoing() {
    if (interrupted_) return false;  // asked once; the interrupt stays set until thrown
    const auto now = std::chrono::steady_clock::now();
    if (now - lastAsked_ < std::chrono::milliseconds(20)) return true;
    lastAsked_ = now;
    py::gil_scoped_acquire held;
    interrupted_ = PyErr_CheckSignals() != 0;
    return !interrupted_;
  }
  std::function<bool()> Callback() {
    return [this] { return KeepGoing(); };
  }
  // Throws the KeyboardInterrupt the interpreter raised, if it did.
  void ThrowIfInterrupted() const {
    if (interrupted_) throw py::error_already_set();
  }

 private:
  bool interrupted_ = false;
  std::chrono::steady_clock::time_point lastAsked_ = std::chrono::steady_clock::now();
};

py::tuple Calculate(py::dict keywords) {
  ModelKeywords model = TakeModelKeywords(keywords, "calculate");
  RefuseLeftKeywords(keywords, "calculate");
  CalculationResult result;
  Columns columns;
  std::string notice;
  InterruptAsker asker;
  {
    py::gil_scoped_release released;
    CalculationRequest request = RequestOf(model);
    request.keepGoing = asker.Callback();
    try {
      result = RunCalculation(request, {});
    } catch (const ECalculationStopped&) {
    }
  }
  asker.ThrowIfInterrupted();
  {
    py::gil_scoped_release released;
    columns = SweepColumns(result.model, result.rows);
    notice = CalculationNotice(result, ".");
  }
  return py::make_tuple(DictOf(columns), ModelAsKeywords(result.model), result.summary, notice,
                        result.overflowReports);
}

// `values` has two forms. A text is a range and is joined to the name, so "ND1" with the text V is
// read as "ND1=V". Anything else must be a sequence of numbers, and the name is then looked up on
// its own.
py::tuple Scan(const std::string& name, py::handle values, py::handle temperature,
               py::dict keywords) {
  ModelKeywords model = TakeModelKeywords(keywords, "scan");
  RefuseLeftKeywords(keywords, "scan");
  const double T = OneNumber(temperature, kDefaultOneTemperature, "temperature", "scan");
  const bool asText = py::isinstance<py::str>(values);
  const std::string rangeText = asText ? name + "=" + values.cast<std::string>() : std::string();
  const std::vector<double> numbers =
      asText ? std::vector<double>() : KeywordNumbers(values, "values", "scan");
  CarrierModel scanned;
  Columns columns;
  {
    py::gil_scoped_release released;
    scanned = RequestOf(model).model;
    ScanRange range;
    if (asText) {
      range = ReadScanRange(rangeText, ".");
    } else {
      // A sequence of numbers does not pass through ReadScanRange, so the name has to be resolved
      // here. Both branches leave range.parameter set, which the column heading below relies on.
      const std::optional<ModelParameter> parameter = FindModelParameter(name);
      if (!parameter) throw EInvalidModel(ModelParameterProblem(scanned, name));
      range.parameter = *parameter;
    }
    const std::vector<ScanRow> rows =
        asText ? RunScan(scanned, range, T) : RunScan(scanned, range.parameter, numbers, T);
    columns = ScanColumns(scanned, range.parameter, rows);
  }
  return py::make_tuple(DictOf(columns), ModelAsKeywords(scanned));
}

// A number of a fit's report as the JSON report has it: None where it is not finite.
py::object ReportNumber(double value) {
  return std::isfinite(value) ? py::object(py::float_(value)) : py::object(py::none());
}

// The fit's report as carrier-sweep's JSON "fit" object has it, as Python's values.
py::dict FitReport(const FitResult& result) {
  py::dict report;
  report["converged"] = result.Converged();
  report["iterations"] = result.iterations;
  report["chi2"] = ReportNumber(result.chi2);
  report["dof"] = result.degreesOfFreedom;
  report["rms_log_residual"] = ReportNumber(result.rmsLogResidual);
  py::list parameters;
  for (const FitParameter& p : result.parameters) {
    py::dict parameter;
    parameter["name"] = p.name;
    parameter["unit"] = p.unit;
    parameter["value"] = ReportNumber(p.value);
    parameter["stderr"] = ReportNumber(p.standardError);
    parameter["determined"] = p.determined;
    parameters.append(parameter);
  }
  report["parameters"] = parameters;
  py::list correlation;
  for (const std::vector<double>& row : result.correlation) {
    py::list values;
    for (double value : row) values.append(ReportNumber(value));
    correlation.append(values);
  }
  report["correlation"] = correlation;
  report["reduced_chi2"] = ReportNumber(result.reducedChi2);
  report["errors_scaled"] = result.errorsScaled;
  report["warnings"] = result.warnings;
  py::list derived;
  for (const DerivedValue& d : result.derived) {
    py::dict value;
    value["name"] = d.name;
    value["unit"] = d.unit;
    value["value"] = ReportNumber(d.value);
    value["stderr"] = ReportNumber(d.standardError);
    derived.append(value);
  }
  report["derived"] = derived;
  return report;
}

// "RH" shares the carrier of "n"; Fit tells the two apart by its own `hall` flag. The comparison
// is case-sensitive, and any other text raises ValueError.
MeasuredCarrier CarrierOf(const std::string& quantity) {
  if (quantity == "n" || quantity == "RH") return MeasuredCarrier::Electrons;
  if (quantity == "p") return MeasuredCarrier::Holes;
  throw py::value_error("fit(): quantity is \"n\", \"p\" or \"RH\", not \"" + quantity + "\"");
}

// One number for every point, or one for each; nothing for None.
std::vector<double> PerPoint(py::handle value, std::size_t points, const char* name) {
  if (value.is_none()) return {};
  if (py::isinstance<py::str>(value) ||
      (!py::isinstance<py::sequence>(value) && !py::isinstance<py::array>(value))) {
    return std::vector<double>(points, OneNumber(value, 0, name, "fit"));
  }
  return KeywordNumbers(value, name, "fit");
}

py::tuple Fit(py::handle temperatures, py::handle values, py::handle parameters,
              const std::string& quantity, py::handle sigmaRel, const std::string& start,
              py::dict settings, py::handle conductivityValues, py::handle conductivitySigmaRel,
              py::dict keywords) {
  ModelKeywords model = TakeModelKeywords(keywords, "fit");
  RefuseLeftKeywords(keywords, "fit");
  FitRequest request;
  std::vector<double> T = KeywordNumbers(temperatures, "temperatures", "fit");
  std::vector<double> density = KeywordNumbers(values, "values", "fit");
  std::vector<double> sigma = PerPoint(sigmaRel, T.size(), "sigma_rel");
  std::vector<double> conductivity =
      conductivityValues.is_none() ? std::vector<double>()
                                   : KeywordNumbers(conductivityValues, "conductivity", "fit");
  std::vector<double> conductivitySigma =
      PerPoint(conductivitySigmaRel, T.size(), "conductivity_sigma_rel");
  if (py::isinstance<py::str>(parameters)) {
    for (std::string name : SplitOptionList(parameters.cast<std::string>(), ".")) {
      std::erase(name, ' ');
      if (!name.empty()) request.parameters.push_back(name);
    }
  } else {
    request.parameters = parameters.cast<std::vector<std::string>>();
  }
  if (start != "given" && start != "data") {
    throw py::value_error("fit(): start is \"given\" or \"data\", not \"" + start + "\"");
  }
  request.startFromData = start == "data";
  // The fit's settings, by the keywords of their table, as the command line's texts; None: the
  // default.
  FitSettingTexts settingTexts;
  for (const FitSetting& setting : FitSettingTable()) {
    const std::string keyword = FitSettingKeyword(setting);
    if (settings.contains(keyword) && !settings[py::str(keyword)].is_none()) {
      settingTexts.insert_or_assign(std::string(setting.key),
                                    KeywordText(settings[py::str(keyword)], keyword, "fit"));
    }
  }
  const bool hall = quantity == "RH";
  const MeasuredCarrier carrier = CarrierOf(quantity);
  FitResult result;
  std::string reason;
  std::string report;
  // Ctrl-C stops the fit at its next evaluation of the model.
  InterruptAsker asker;
  request.keepGoing = asker.Callback();
  {
    py::gil_scoped_release released;
    request.model = RequestOf(model).model;
    if (const std::string problem = FitParametersProblem(request.model, request.parameters);
        !problem.empty()) {
      throw EInvalidModel(problem);
    }
    request.hall = ReadHallSettings(settingTexts, ".", true);
    request.data =
        MeasuredDataOf(carrier, std::move(T), std::move(density), std::move(sigma),
                       hall ? MeasuredQuantity::HallCoefficient : MeasuredQuantity::Density);
    if (!conductivity.empty() || !conductivitySigma.empty()) {
      AddConductivity(request.data, std::move(conductivity), std::move(conductivitySigma));
    }
    result = FitModel(request);
    if (!result.Converged()) reason = FitStatusText(result);
    if (result.Converged()) report = TableReport(result, ".");
  }
  asker.ThrowIfInterrupted();
  Columns rows;
  const bool withConductivity = RowsWithConductivity(result);
  for (std::string& key : FitRowKeys(hall, withConductivity))
    rows.emplace_back(std::move(key), std::vector<double>());
  for (const FitRow& row : result.rows) {
    const std::vector<double> fields = FitRowValues(row, hall, withConductivity);
    for (std::size_t c = 0; c < rows.size(); ++c) rows[c].second.push_back(fields[c]);
  }
  return py::make_tuple(FitReport(result), ModelAsKeywords(result.model), DictOf(rows), reason,
                        report);
}

// Solves the model at one temperature and spreads the carriers over energy at the Fermi level
// found. The n_cm3 and p_cm3 entries come from the solved row, the n_integral_cm3 and
// p_integral_cm3 entries from the distribution, so a caller can compare them.
py::dict Distribution(py::handle temperature, int points, py::dict keywords) {
  ModelKeywords model = TakeModelKeywords(keywords, "distribution");
  RefuseLeftKeywords(keywords, "distribution");
  const double T = OneNumber(temperature, kDefaultOneTemperature, "temperature", "distribution");
  // Both bounds are accepted: 2 and 1000000 pass, 1 and 1000001 raise ValueError.
  if (points < 2 || points > 1000000) {
    throw py::value_error("distribution(): points is from 2 to 1000000");
  }
  CarrierModel at;
  ModelRow row;
  EnergyDistribution distribution;
  {
    py::gil_scoped_release released;
    at = RequestOf(model).model;
    // Replaces whatever grid the keywords gave. It comes before ValidateModel so that the check,
    // and the model returned to the caller, see the temperature actually used.
    at.grid = ListGrid({T});
    ValidateModel(at);
    row = SolveGeneralModel(T, at, 0.5 * BandGap(at.material, T));
    distribution = DistributionAt(at, T, row.EF, points);
  }
  py::dict result;
  result["T_K"] = T;
  result["EF_eV"] = row.EF;
  result["Ec_eV"] = distribution.Ec;
  result["kT_eV"] = distribution.kT;
  result["electron_energy_eV"] = ArrayOf(distribution.electronEnergy);
  result["electrons_per_eV_cm3"] = ArrayOf(distribution.electrons);
  result["hole_energy_eV"] = ArrayOf(distribution.holeEnergy);
  result["holes_per_eV_cm3"] = ArrayOf(distribution.holes);
  result["n_cm3"] = row.n;
  result["p_cm3"] = row.p;
  result["n_integral_cm3"] = distribution.n;
  result["p_integral_cm3"] = distribution.p;
  result["model"] = ModelAsKeywords(at);
  return result;
}

// Every material calculate() can name, as it uses it: the programs' own and those of the user's
// folder (which replace a preset of their name), each with its gap's form and figures, its bands
// and the file it came from (None for the programs' own); and what reading the folder told.
py::tuple MaterialsList() {
  py::list list;
  const MaterialCatalog catalog = LoadMaterialCatalog({});
  for (const Material& material : catalog.materials) {
    py::dict entry;
    entry["name"] = material.name;
    entry["label"] = MaterialLabel(material);
    PutMaterialFigures(entry, material);
    PutMaterialForms(entry, material);
    entry["file"] = material.file.empty() ? py::object(py::none()) : py::str(material.file);
    // The effective densities of states at 300 K under the material's own constants, as
    // carrier-sweep --list-materials gives them (whatever form the material has).
    const double prefactor = DefaultStatesPrefactor(material);
    entry["Nc_300K_cm3"] = std::exp(LogConductionStates(material, prefactor, 300));
    entry["Nv_300K_cm3"] = std::exp(LogValenceStates(material, prefactor, 300));
    entry["source"] = material.source;
    for (const auto& [key, mobility] : {std::pair{"mobility_electrons", &material.electronMobility},
                                        std::pair{"mobility_holes", &material.holeMobility}}) {
      if (!*mobility) continue;
      py::dict figures;
      figures["mu300"] = (*mobility)->mu300;
      figures["k"] = (*mobility)->k;
      figures["mu_min"] = (*mobility)->muMin;
      figures["N_ref"] = (*mobility)->nRef;
      figures["alpha"] = (*mobility)->alpha;
      figures["N_ref_power"] = (*mobility)->nRefPower;
      entry[key] = figures;
    }
    if (material.electronMobility) entry["mobility_source"] = material.mobilitySource;
    list.append(entry);
  }
  std::string notices;
  for (const std::string& notice : catalog.Notices()) notices += notice + "\n";
  return py::make_tuple(list, notices);
}

std::string InKeywords(const std::string& message);

// The keywords of the model's settings, each with its value's kind ("number", "name", "text",
// "path") and its help in the language in force, worded by keywords.
py::list ModelSettingList() {
  constexpr const char* kValueNames[] = {"number", "name", "text", "path"};
  py::list list;
  for (const ModelSetting& setting : ModelSettings()) {
    if (!setting.keyword) continue;
    py::dict entry;
    entry["keyword"] = KeywordOf(setting);
    entry["value"] = kValueNames[static_cast<int>(setting.value)];
    entry["help"] = InKeywords(Say(setting.help));
    list.append(entry);
  }
  return list;
}

// A defect system's file solved at its temperature or at each of `temperatures`, quenched from
// `quenchFrom` K when given: the columns of carrier-sweep --defects's CSV.
py::dict Defects(const std::string& path, py::handle temperatures, py::handle quenchFrom) {
  std::optional<std::vector<double>> T;
  if (!temperatures.is_none()) T = KeywordNumbers(temperatures, "temperatures", "defects");
  const std::optional<double> annealing =
      quenchFrom.is_none()
          ? std::nullopt
          : std::optional<double>(OneNumber(quenchFrom, 0, "quench_from", "defects"));
  Columns columns;
  {
    py::gil_scoped_release released;
    DefectSystem system = ReadDefectFile(path);
    if (annealing) system = QuenchedFrom(system, *annealing);
    std::vector<double> at = T.value_or(std::vector<double>{system.temperature});
    for (std::string& key : DefectColumnKeys(system)) {
      columns.emplace_back(std::move(key), std::vector<double>());
    }
    for (double each : at) {
      const std::vector<double> values = DefectRowValues(SolveDefectSystem(system, each));
      for (std::size_t c = 0; c < values.size(); ++c) columns[c].second.push_back(values[c]);
    }
  }
  return DictOf(columns);
}

// A message of the core in the module's words: carrier-sweep's options ("--material custom
// needs --Eg0") as the keywords that are the same settings ("material custom needs Eg0").
std::string InKeywords(const std::string& message) {
  static const std::vector<std::string> names = [] {
    CalculationOptions calculation;
    FitOptions fit;
    ScanOptions scan;
    OptionTable table = CalculationOptionTable(calculation);
    AppendFitOptions(table, fit);
    table.push_back(ScanOption(scan));
    table.push_back(TemperatureOption(scan, {}));
    std::vector<std::string> all;
    for (const CommandOption& option : table) all.push_back(option.name);
    // The longer first, so that --gD-excited is not taken for --gD.
    std::sort(all.begin(), all.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return all;
  }();
  const auto isNamePart = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
  };
  std::string out;
  for (std::size_t i = 0; i < message.size();) {
    bool replaced = false;
    if (message.compare(i, 2, "--") == 0 && (i == 0 || !isNamePart(message[i - 1]))) {
      for (const std::string& name : names) {
        const std::size_t end = i + 2 + name.size();
        if (message.compare(i + 2, name.size(), name) == 0 &&
            (end == message.size() || !isNamePart(message[end]))) {
          out += KeywordOfKey(name);
          i = end;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += message[i++];
  }
  return out;
}

// A separator a number text cannot be told from (a digit, a sign, "e", a space, ";", ":", an
// invisible character) is refused, as carrier-sweep's --separator refuses it: a file written with
// "5" would read back with every number changed.
void CheckSeparator(const std::string& separator, const char* function) {
  if (UsableSeparator(separator)) return;
  throw py::value_error(std::string(function) + "(): " + Say(kUnusableSeparator, {separator}));
}

py::tuple ReadTable(const std::string& path, const std::string& separator) {
  CheckSeparator(separator, "read_result_file");
  ResultsTable table;
  std::optional<ShortRead> shortRead;
  Columns columns;
  std::string notice;
  {
    py::gil_scoped_release released;
    WriteHeadingRow(table);
    shortRead = OpenResultFile(path, table, separator);
    if (shortRead) notice = ShortReadMessage(path, *shortRead);
    columns = TableColumns(table);
  }
  return py::make_tuple(DictOf(columns), notice);
}

void WriteTable(const std::string& path, py::handle table, const std::string& separator) {
  CheckSeparator(separator, "write_result_file");
  std::array<std::vector<double>, ResultsTable::kColumnCount> columns;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    py::object column;
    try {
      column = table[py::str(kTableColumnKeys[c])];
    } catch (const py::error_already_set&) {
      throw py::type_error(std::string("write_result_file(): the table has no column ") +
                           kTableColumnKeys[c]);
    }
    columns[c] = KeywordNumbers(column, kTableColumnKeys[c], "write_result_file");
    if (columns[c].size() != columns[0].size()) {
      throw py::value_error("write_result_file(): the columns differ in length");
    }
  }
  py::gil_scoped_release released;
  SaveTableColumns(columns, path, separator);
}

}  // namespace

PYBIND11_MODULE(_core, module) {
  module.doc() = "The compiled core of the carrier module; use the calls of `carrier` itself.";
  module.attr("__version__") = kCarrierVersion;
  SetLanguage(LanguageFromEnvironment() == Language::Japanese ? Language::Japanese
                                                              : Language::English);
  UseGslWithoutAbort();
  py::register_exception_translator([](std::exception_ptr error) {
    try {
      if (error) std::rethrow_exception(error);
    } catch (const Exception& e) {
      PyErr_SetString(PyExc_ValueError, InKeywords(ErrorBoxText(e.ShownMessage())).c_str());
    }
  });
  module.def("calculate", &Calculate);
  module.def("scan", &Scan);
  module.def("fit", &Fit);
  module.def("distribution", &Distribution);
  module.def("materials", &MaterialsList);
  module.def("defects", &Defects);
  module.def("model_settings", &ModelSettingList);
  module.def("read_result_file", &ReadTable);
  module.def("write_result_file", &WriteTable);
  DefineTransportCalls(module);
}
