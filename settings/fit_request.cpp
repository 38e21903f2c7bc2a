#include "settings/fit_request.h"

#include "carrier/calculation_request.h"
#include "fit/fit_messages.h"
#include "number_texts/number_format.h"
#include "settings/settings_messages.h"
#include "texts/request_texts.h"

FitRequest ReadFitRequest(const CalculationOptions& calculation, const FitOptions& fit,
                          std::string_view separator) {
  FitRequest request;
  request.model = ReadCalculationRequest(calculation.inputs, calculation.model, separator).model;
  std::optional<HallGeometry> geometry;
  if (fit.current && fit.field && fit.thickness) {
    geometry = HallGeometry{
        ReadGeometryQuantity(*fit.current, GeometryQuantity::Current, "current", separator),
        ReadGeometryQuantity(*fit.field, GeometryQuantity::Field, "field", separator),
        ReadGeometryQuantity(*fit.thickness, GeometryQuantity::Thickness, "thickness", separator)};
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
  if (!data.fromHallVoltage) {
    for (const auto& [given, name] : {std::pair{fit.current.has_value(), "--current"},
                                      std::pair{fit.field.has_value(), "--field"},
                                      std::pair{fit.thickness.has_value(), "--thickness"}}) {
      if (given) notices.push_back(Say(kUnusedSampleOption, {name}));
    }
  }
  for (const FitSetting& setting : FitSettingTable()) {
    if (setting.hallOnly && !data.Hall() && fit.settings.contains(setting.key)) {
      notices.push_back(Say(kUnusedHallSetting, {"--" + std::string(setting.key)}));
    }
  }
  return notices;
}

std::string FitNoteText(const FitResult& result, std::string_view separator) {
  std::string text;
  for (const FitParameter& p : result.parameters) {
    text += p.name + " = " + FormatNumber(p.pattern, p.value, separator) + " ± " +
            FormatNumber(p.pattern, p.standardError, separator) + ' ' + p.unit +
            (p.determined ? std::string() : " (" + Say(kFitNotDetermined) + ")") + '\n';
  }
  text +=
      "chi2/" + Say(kFitDegreesOfFreedom) + " = " +
      FormatNumber(NumberPattern::Scientific, result.chi2 / std::max(1, result.degreesOfFreedom),
                   separator) +
      ", RMS (ln) = " + FormatNumber(NumberPattern::FiveDecimals, result.rmsLogResidual, separator);
  return text;
}
