/*
 * Turns the option texts into a FitRequest and words the outcome of a fit. ReadFitRequest passes
 * the one separator to every reader and hands the sample's figures to the reading of the data.
 * UnusedFitOptionNotices needs the data already read, since the data decide which options count;
 * the last two functions format a finished FitResult.
 */
#include "settings/fit_request.h"

#include <tuple>

#include "carrier/calculation_request.h"
#include "fit/fit_messages.h"
#include "number_texts/number_format.h"
#include "settings/settings_messages.h"
#include "texts/request_texts.h"

FitRequest ReadFitRequest(const CalculationOptions& calculation, const FitOptions& fit,
                          std::string_view separator) {
  FitRequest request;
  // The four inputs are read along with the model, but only the model part of the result is kept.
  request.model = ReadCalculationRequest(calculation.inputs, calculation.model, separator).model;
  // The sample's figures given (0 for the others): the data's columns say which they need.
  std::optional<HallGeometry> geometry;
  // One figure is enough to build the geometry; with none, ReadMeasuredData gets a null pointer
  // instead of a geometry full of zeros.
  if (fit.current || fit.field || fit.thickness || fit.length || fit.width) {
    geometry.emplace();
    const auto read = [separator](const std::optional<std::string>& text, GeometryQuantity kind,
                                  const char* option) {
      return text ? ReadGeometryQuantity(*text, kind, option, separator) : 0.0;
    };
    geometry->current = read(fit.current, GeometryQuantity::Current, "current");
    geometry->field = read(fit.field, GeometryQuantity::Field, "field");
    geometry->thickness = read(fit.thickness, GeometryQuantity::Thickness, "thickness");
    // Length and width are read as the Thickness kind; the option name passed along tells them
    // apart.
    geometry->length = read(fit.length, GeometryQuantity::Thickness, "length");
    geometry->width = read(fit.width, GeometryQuantity::Thickness, "width");
  }
  if (fit.dataPath) {
    request.data = ReadMeasuredData(*fit.dataPath, separator, geometry ? &*geometry : nullptr);
  }
  request.parameters = fit.fitParameters;
  request.startFromData = fit.fitStartFromData;
  request.hall = ReadHallSettings(fit.settings, separator, true);
  return request;
}

std::vector<std::string> UnusedFitOptionNotices(const FitOptions& fit, const MeasuredData& data) {
  std::vector<std::string> notices;
  const bool hallVoltage = data.fromHallVoltage;
  const bool bar = data.resistivityFrom == SampleResistivity::Bar;
  const bool vanDerPauw = data.resistivityFrom == SampleResistivity::VanDerPauw;
  // Each row holds whether the option was given, whether the data use it, and its name. With Bar
  // resistivity and no Hall voltage, a given --field gets a notice while --current, --thickness,
  // --length and --width do not.
  for (const auto& [given, used, name] :
       {std::tuple{fit.current.has_value(), hallVoltage || bar, "--current"},
        std::tuple{fit.field.has_value(), hallVoltage, "--field"},
        std::tuple{fit.thickness.has_value(), hallVoltage || bar || vanDerPauw, "--thickness"},
        std::tuple{fit.length.has_value(), bar, "--length"},
        std::tuple{fit.width.has_value(), bar, "--width"}}) {
    if (given && !used) notices.push_back(Say(kUnusedSampleOption, {name}));
  }
  for (const FitSetting& setting : FitSettingTable()) {
    if (setting.hallOnly && !data.Hall() && fit.settings.contains(setting.key)) {
      notices.push_back(Say(kUnusedHallSetting, {"--" + std::string(setting.key)}));
    }
  }
  return notices;
}

std::string FitNotConvergingText(const FitResult& result, std::string_view separator) {
  std::string text = Say(kFitNotConverging, {FitStatusText(result)}) + '\n' + Say(kFitLastValues);
  for (const FitParameter& p : result.parameters) {
    // The newline comes before each parameter, so the text ends without one; tabs part name, value
    // and unit.
    text.append(1, '\n').append(p.name).append(1, '\t');
    text.append(FormatNumber(p.pattern, p.value, separator)).append(1, '\t').append(p.unit);
  }
  return text;
}

std::string FitNoteText(const FitResult& result, std::string_view separator) {
  std::string text;
  for (const FitParameter& p : result.parameters) {
    // Each parameter's line ends with its own newline, so the chi2 line below starts on a fresh
    // line.
    text += p.name + " = " + FormatNumber(p.pattern, p.value, separator) + " ± " +
            FormatNumber(p.pattern, p.standardError, separator) + ' ' + p.unit +
            (p.determined ? std::string() : " (" + Say(kFitNotDetermined) + ")") + '\n';
  }
  // The divisor is at least 1: with chi2 = 3 and 0 degrees of freedom the text shows 3 instead of
  // dividing by zero.
  text +=
      "chi2/" + Say(kFitDegreesOfFreedom) + " = " +
      FormatNumber(NumberPattern::Scientific, result.chi2 / std::max(1, result.degreesOfFreedom),
                   separator) +
      ", RMS (ln) = " + FormatNumber(NumberPattern::FiveDecimals, result.rmsLogResidual, separator);
  return text;
}
