// The core's calls as the JavaScript package and the web page make them. Each takes the model's
// settings as options (--material Si, as carrier-sweep and carrier --plot read them; the package
// makes them from its keywords), read by the settings' own tables, and hands back plain
// JavaScript values: columns of numbers keyed as the CSV names them, or the texts of the output
// formats; a refused value comes back as {error} in the core's words.

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <sys/stat.h>

#include <array>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/error_text.h"
#include "base/exceptions.h"
#include "carrier/carrier_model.h"
#include "carrier/energy_distribution.h"
#include "carrier/gsl_error_handler.h"
#include "carrier/material.h"
#include "carrier/material_catalog.h"
#include "carrier/material_file.h"
#include "carrier/model_scan.h"
#include "fit/parameter_fit.h"
#include "number_texts/number_parse.h"
#include "number_texts/result_file.h"
#include "number_texts/results_table.h"
#include "outputs/output_formats.h"
#include "outputs/result_columns.h"
#include "settings/calculation_options.h"
#include "settings/fit_options.h"
#include "settings/fit_request.h"
#include "settings/fit_setting_table.h"
#include "settings/language_option.h"
#include "settings/material_list.h"
#include "settings/settings_messages.h"
#include "texts/model_settings.h"
#include "texts/request_texts.h"
#include "texts/scan_texts.h"
#include "texts/table_calculation.h"

namespace {

using emscripten::val;

// A refusal of the arguments themselves, in the usage's words.
struct UsageProblem {
  std::string message;
};

val ErrorResult(const std::string& message) {
  val result = val::object();
  result.set("error", message);
  return result;
}

// Runs `call`, turning what the core refuses into {error}.
template <typename Call>
val Guarded(Call call) {
  try {
    UseGslWithoutAbort();
    return call();
  } catch (const UsageProblem& problem) {
    return ErrorResult(problem.message);
  } catch (const Exception& error) {
    return ErrorResult(ErrorBoxText(error.ShownMessage()));
  } catch (const std::exception& error) {
    return ErrorResult(error.what());
  }
}

// The options a call reads: the model's (with the four inputs and --separator), a fit's, and
// --lang, by the settings' own tables.
struct CallOptions {
  CalculationOptions calculation;
  FitOptions fit;
};

CallOptions ReadOptions(const val& arguments) {
  const std::vector<std::string> list = emscripten::vecFromJSArray<std::string>(arguments);
  CallOptions options;
  OptionTable table = CalculationOptionTable(options.calculation);
  AppendFitOptions(table, options.fit);
  table.push_back(LanguageOption());
  if (std::string error = ChooseLanguage(table, list); !error.empty()) throw UsageProblem{error};
  if (std::string error = ParseCommandLine(table, list); !error.empty()) throw UsageProblem{error};
  if (std::string error = ModelTextsProblem(options.calculation.model); !error.empty()) {
    throw UsageProblem{error};
  }
  return options;
}

std::string SeparatorOf(const CallOptions& options) {
  return options.calculation.separator.value_or(".");
}

CalculationRequest RequestOf(const CallOptions& options) {
  return ReadCalculationRequest(options.calculation.inputs, options.calculation.model,
                                SeparatorOf(options));
}

CalculationRequest RequestOfArguments(const val& arguments) {
  return RequestOf(ReadOptions(arguments));
}

const OutputFormat& FormatNamed(const std::string& name) {
  const OutputFormat* format = FindOutputFormat(name);
  if (format == nullptr) throw UsageProblem{"unknown format: " + name};
  return *format;
}

void CheckSeparator(const std::string& separator) {
  if (!UsableSeparator(separator)) throw UsageProblem{Say(kUnusableSeparator, {separator})};
}

val ArrayOf(const std::vector<double>& values) {
  return val::global("Float64Array")
      .new_(emscripten::typed_memory_view(values.size(), values.data()));
}

val ColumnsValue(const Columns& columns) {
  val keys = val::array();
  val object = val::object();
  for (const auto& [key, values] : columns) {
    keys.call<void>("push", key);
    object.set(key, ArrayOf(values));
  }
  val result = val::object();
  result.set("keys", keys);
  result.set("columns", object);
  return result;
}

// The sweep in one of carrier-sweep's output formats (table: the window's texts), with its notices
// and the notice of the fixed model's overflows.
val SweepText(const val& arguments, const std::string& formatName) {
  return Guarded([&] {
    const CallOptions options = ReadOptions(arguments);
    const OutputFormat& format = FormatNamed(formatName);
    const CalculationRequest request = RequestOf(options);
    long overflows = 0;
    const CalculationResult result = RunCalculation(request, [&overflows] { ++overflows; });
    val value = val::object();
    value.set("text", format.sweep(result, SeparatorOf(options)));
    value.set("notice", CalculationNotice(result, SeparatorOf(options)));
    value.set("overflowNotice", OverflowCountNotice(overflows));
    return value;
  });
}

// A fit of measured data (--data, --fit-params and the fit's settings among the options), its
// report in one of the output formats, with its warnings and notices; a fit that does not
// converge is refused with its last values, as carrier-sweep says it.
val FitText(const val& arguments, const std::string& formatName) {
  return Guarded([&] {
    const CallOptions options = ReadOptions(arguments);
    const OutputFormat& format = FormatNamed(formatName);
    if (std::string problem = FitOptionsProblem(options.fit); !problem.empty()) {
      throw UsageProblem{problem};
    }
    const std::string separator = SeparatorOf(options);
    const CarrierModel model = RequestOf(options).model;
    if (std::string problem = FitParametersProblem(model, options.fit.fitParameters);
        !problem.empty()) {
      throw UsageProblem{problem};
    }
    FitRequest request = ReadFitRequest(options.calculation, options.fit, separator);
    val notices = val::array();
    for (const std::string& notice : UnusedFitOptionNotices(options.fit, request.data)) {
      notices.call<void>("push", notice);
    }
    const bool hall = request.data.Hall();
    const FitResult result = FitModel(request);
    if (!result.Converged()) throw UsageProblem{FitNotConvergingText(result, separator)};
    val warnings = val::array();
    for (const std::string& warning : result.warnings) warnings.call<void>("push", warning);
    val value = val::object();
    value.set("text", format.fit(result, hall, separator));
    value.set("warnings", warnings);
    value.set("notices", notices);
    return value;
  });
}

// A result file's table as the window shows it (its heading row and 100 rows of texts), with what
// a short file tells.
val OpenTableText(const std::string& path, const std::string& separator) {
  return Guarded([&] {
    CheckSeparator(separator);
    ResultsTable table;
    WriteHeadingRow(table);
    const std::optional<ShortRead> shortRead = OpenResultFile(path, table, separator);
    val value = val::object();
    value.set("text", ResultsTableText(table));
    value.set("notice", shortRead ? ShortReadMessage(path, *shortRead) : std::string());
    return value;
  });
}

// The sweep over the model's temperatures, as columns, with its notices and the count of its
// exponential's overflows.
val Calculate(const val& arguments) {
  return Guarded([&] {
    const CalculationRequest request = RequestOfArguments(arguments);
    const CalculationResult result = RunCalculation(request, [] {});
    val value = ColumnsValue(SweepColumns(result.model, result.rows));
    value.set("notice", CalculationNotice(result, "."));
    value.set("summary", result.summary);
    value.set("overflows", static_cast<double>(result.overflowReports));
    return value;
  });
}

// One input scanned at one temperature: over a range text ("log:1e14:1e18:50") or the values.
val Scan(const val& arguments, const std::string& name, const val& values, double T) {
  return Guarded([&] {
    const CarrierModel model = RequestOfArguments(arguments).model;
    ScanRange range;
    std::vector<ScanRow> rows;
    if (values.isString()) {
      range = ReadScanRange(name + "=" + values.as<std::string>(), ".");
      rows = RunScan(model, range, T);
    } else {
      const std::optional<ModelParameter> parameter = FindModelParameter(name);
      if (!parameter) throw EInvalidModel(ModelParameterProblem(model, name));
      range.parameter = *parameter;
      rows = RunScan(model, range.parameter, emscripten::vecFromJSArray<double>(values), T);
    }
    return ColumnsValue(ScanColumns(model, range.parameter, rows));
  });
}

// The electrons and holes over energy at one temperature, at the Fermi level found there.
val Distribution(const val& arguments, double T, int points) {
  return Guarded([&] {
    if (points < 2 || points > 1000000) throw UsageProblem{"points is from 2 to 1000000"};
    CarrierModel model = RequestOfArguments(arguments).model;
    model.grid = ListGrid({T});
    ValidateModel(model);
    const ModelRow row = SolveGeneralModel(T, model, 0.5 * BandGap(model.material, T));
    const EnergyDistribution distribution = DistributionAt(model, T, row.EF, points);
    val result = val::object();
    result.set("T_K", T);
    result.set("EF_eV", row.EF);
    result.set("Ec_eV", distribution.Ec);
    result.set("kT_eV", distribution.kT);
    result.set("electron_energy_eV", ArrayOf(distribution.electronEnergy));
    result.set("electrons_per_eV_cm3", ArrayOf(distribution.electrons));
    result.set("hole_energy_eV", ArrayOf(distribution.holeEnergy));
    result.set("holes_per_eV_cm3", ArrayOf(distribution.holes));
    result.set("n_cm3", row.n);
    result.set("p_cm3", row.p);
    result.set("n_integral_cm3", distribution.n);
    result.set("p_integral_cm3", distribution.p);
    return result;
  });
}

// Whether an input box's text reads as a number, as the calculation reads it.
bool IsNumberText(const std::string& text, const std::string& separator) {
  try {
    static_cast<void>(ParseNumber(text, separator));
    return true;
  } catch (const Exception&) {
    return false;
  }
}

const char* ValueKind(SettingValue value) {
  switch (value) {
    case SettingValue::Number:
      return "number";
    case SettingValue::Name:
      return "name";
    case SettingValue::Text:
      return "text";
    case SettingValue::Path:
      return "path";
  }
  return "text";
}

// The model's settings that a command line takes, each with its option, keyword and help in
// both languages: the page's settings form and the package's keywords are made from them.
val ModelSettingList() {
  val list = val::array();
  for (const ModelSetting& setting : ModelSettings()) {
    if (!setting.option) continue;
    val entry = val::object();
    entry.set("key", std::string(setting.key));
    entry.set("keyword", KeywordOf(setting));
    entry.set("value", std::string(ValueKind(setting.value)));
    entry.set("valueName", std::string(setting.valueName));
    entry.set("repeated", setting.list != nullptr);
    entry.set("helpJa", std::string(setting.help.japanese));
    entry.set("helpEn", std::string(setting.help.english));
    list.call<void>("push", entry);
  }
  return list;
}

// Every material and alloy a calculation can name, with its block of the list (figures and
// sources) in the language `--lang` chooses in `arguments`, and its files' (given by --materials).
val MaterialList(const val& arguments) {
  return Guarded([&] {
    const CallOptions options = ReadOptions(arguments);
    const MaterialCatalog catalog = LoadMaterialCatalog(options.calculation.model.materialFiles);
    val materials = val::array();
    for (const Material& material : catalog.materials) {
      val entry = val::object();
      entry.set("name", material.name);
      entry.set("label", MaterialLabel(material));
      entry.set("alloy", false);
      entry.set("source", material.source);
      entry.set("description", MaterialEntryText(material));
      materials.call<void>("push", entry);
    }
    for (const Alloy& alloy : catalog.alloys) {
      val entry = val::object();
      entry.set("name", alloy.name);
      entry.set("label", alloy.name);
      entry.set("alloy", true);
      entry.set("xMax", alloy.xMax);
      entry.set("source", alloy.source);
      entry.set("description", AlloyEntryText(alloy));
      materials.call<void>("push", entry);
    }
    return materials;
  });
}

// A result file (the window's format) as its four columns, with what a short file tells.
val ReadResultColumns(const std::string& path, const std::string& separator) {
  return Guarded([&] {
    CheckSeparator(separator);
    ResultsTable table;
    WriteHeadingRow(table);
    const std::optional<ShortRead> shortRead = OpenResultFile(path, table, separator);
    const Columns columns = TableColumns(table);
    val value = ColumnsValue(columns);
    value.set("notice", shortRead ? ShortReadMessage(path, *shortRead) : std::string());
    return value;
  });
}

// Writes the four columns T_K, EF_eV, n_cm3 and p_cm3 of `table` as a result file.
val WriteResultColumns(const std::string& path, const val& table, const std::string& separator) {
  return Guarded([&] {
    CheckSeparator(separator);
    std::array<std::vector<double>, ResultsTable::kColumnCount> columns;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const val column = table[kTableColumnKeys[c]];
      if (column.isUndefined() || column.isNull()) {
        throw UsageProblem{std::string("the table has no column ") + kTableColumnKeys[c]};
      }
      columns[c] = emscripten::vecFromJSArray<double>(column);
      if (columns[c].size() != columns[0].size()) {
        throw UsageProblem{"the columns differ in length"};
      }
    }
    SaveTableColumns(columns, path, separator);
    return val::object();
  });
}

// A fit's settings beside the model (the Hall factor, the mobility ratio, the mobilities' power
// laws), each with its option and its keyword, from their table.
val FitSettingList() {
  val list = val::array();
  for (const FitSetting& setting : FitSettingTable()) {
    val entry = val::object();
    entry.set("key", std::string(setting.key));
    entry.set("keyword", FitSettingKeyword(setting));
    list.call<void>("push", entry);
  }
  return list;
}

}  // namespace

EMSCRIPTEN_BINDINGS(carrier_core) {
  // The file mask a shell gives a process (the runtime's own masks every permission away, and
  // the files the core writes could not be read back).
  ::umask(022);
  emscripten::function("sweepText", &SweepText);
  emscripten::function("fitText", &FitText);
  emscripten::function("openTableText", &OpenTableText);
  emscripten::function("calculate", &Calculate);
  emscripten::function("scan", &Scan);
  emscripten::function("distribution", &Distribution);
  emscripten::function("materials", &MaterialList);
  emscripten::function("readResultFile", &ReadResultColumns);
  emscripten::function("writeResultFile", &WriteResultColumns);
  emscripten::function("isNumberText", &IsNumberText);
  emscripten::function("modelSettings", &ModelSettingList);
  emscripten::function("fitSettings", &FitSettingList);
}
