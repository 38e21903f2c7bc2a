/*
 * Evaluates quantities that vary with temperature by one of three laws, and reads such laws and
 * measured quantities with units from option texts. ReadMobilityRatio and ReadHallFactor both lead
 * to ReadTemperatureLaw, whose result is later evaluated through TemperatureLaw::At.
 * HallCoefficientAt evaluates the two laws at one temperature and passes the results to
 * HallCoefficient. Texts that cannot be used end in exceptions, while HallSettingsProblem returns
 * its complaint as a string for the caller to handle.
 */
#include "fit/hall.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "base/exceptions.h"
#include "fit/fit_messages.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"
#include "number_texts/text_fields.h"

namespace {

constexpr MessageKind kHallFactorNotPositive{"ホール因子 r_H は正の値にしてください: %1",
                                             "The Hall factor r_H must be positive: %1"};

struct Unit {
  const char* name;
  double factor;
};

}  // namespace

// The exponent or slope b1 needs its own test: for a power law the base at 300 K is 1, and 1 to an
// infinite power is still 1, so the value at 300 K alone would look fine.
std::string HallSettingsProblem(const HallSettings& hall) {
  const double at300 = hall.hallFactor.At(300);
  if (std::isfinite(at300) && at300 > 0 && std::isfinite(hall.hallFactor.b1)) return {};
  return Say(kHallFactorNotPositive, {ShortestText(at300)});
}

// A power law gives b0 itself at 300 K, a linear one b0 + 300 b1. With b0 = 1 and b1 = 0.001 the
// linear form gives 1.3 there.
double TemperatureLaw::At(double T) const {
  switch (form) {
    case Form::Constant:
      break;
    case Form::Linear:
      return b0 + b1 * T;
    case Form::Power:
      return b0 * std::pow(T / 300, b1);
  }
  return b0;
}

namespace {

// One field is a constant and three fields are a form with two numbers. Each complaint quotes the
// whole text, not just the field that failed.
TemperatureLaw ReadTemperatureLaw(const std::string& text, std::string_view separator,
                                  const MessageKind& form) {
  const std::vector<std::string> fields = ColonFields(text);
  TemperatureLaw ratio;
  try {
    if (fields.size() == 1) {
      ratio.b0 = ParseDouble(fields[0], separator);
    } else if (fields.size() == 3 && (fields[0] == "lin" || fields[0] == "pow")) {
      ratio.form = fields[0] == "lin" ? TemperatureLaw::Form::Linear : TemperatureLaw::Form::Power;
      ratio.b0 = ParseDouble(fields[1], separator);
      ratio.b1 = ParseDouble(fields[2], separator);
    } else {
      throw ETextForm(Say(form, {text}));
    }
  } catch (const EInvalidModel&) {
    throw;
  } catch (const Exception&) {
    throw ETextForm(Say(form, {text}));
  }
  const double at300 = ratio.At(300);
  // Written as !(at300 > 0) so that NaN is refused along with zero and negative values.
  if (!std::isfinite(ratio.b0) || !std::isfinite(ratio.b1) || !(at300 > 0)) {
    throw EInvalidModel(Say(form, {text}));
  }
  return ratio;
}

}  // namespace

TemperatureLaw ReadMobilityRatio(const std::string& text, std::string_view separator) {
  return ReadTemperatureLaw(text, separator, kMobilityRatioForm);
}

TemperatureLaw ReadHallFactor(const std::string& text, std::string_view separator) {
  if (ColonFields(text).size() > 1) return ReadTemperatureLaw(text, separator, kHallFactorForm);
  // A constant: a scattering limit by name, or a bare number, whose range HallSettingsProblem
  // names.
  TemperatureLaw law;
  law.b0 = text == "3pi/8"       ? 3 * std::numbers::pi / 8
           : text == "315pi/512" ? 315 * std::numbers::pi / 512
                                 : ParseDouble(text, separator);
  return law;
}

double PowerLawMobilities::ElectronsAt(double T) const { return muN300 * std::pow(T / 300, -kN); }

double PowerLawMobilities::HolesAt(double T) const { return muP300 * std::pow(T / 300, -kP); }

double HallCoefficientAt(double n, double p, double T, const HallSettings& hall,
                         double elementaryCharge) {
  return HallCoefficient(n, p, hall.mobilityRatio.At(T), hall.hallFactor.At(T), elementaryCharge);
}

double ReadGeometryQuantity(const std::string& text, GeometryQuantity quantity,
                            const std::string& option, std::string_view separator) {
  static const std::vector<Unit> currents = {{"A", 1}, {"mA", 1e-3}, {"uA", 1e-6}, {"µA", 1e-6}};
  static const std::vector<Unit> fields = {{"T", 1}, {"mT", 1e-3}};
  static const std::vector<Unit> lengths = {
      {"m", 1}, {"cm", 1e-2}, {"mm", 1e-3}, {"um", 1e-6}, {"µm", 1e-6}};
  const std::vector<Unit>& units = quantity == GeometryQuantity::Current ? currents
                                   : quantity == GeometryQuantity::Field ? fields
                                                                         : lengths;
  // Without a matching unit the whole text is taken as a number in SI, with factor 1.
  std::string number = text;
  double factor = 1;
  for (const Unit& unit : units) {
    const std::string_view name = unit.name;
    // The loop runs through the whole table and relies on the test of the rest. For "5 mA" the
    // unit "A" leaves "5 m", which is refused; "mA" leaves "5 ", which is trimmed to 5 and gives
    // 0.005 A.
    if (text.size() > name.size() && text.ends_with(name)) {
      const std::string rest = text.substr(0, text.size() - name.size());
      // The unit whose rest is a number ("1 mm" is 1 and "mm", not "1 m" and "m").
      if (rest.find_first_not_of("0123456789.,+-eE ") == std::string::npos) {
        number = rest;
        factor = unit.factor;
      }
    }
  }
  while (!number.empty() && number.back() == ' ') number.pop_back();
  double value = 0;
  try {
    value = ParseDouble(number, separator) * factor;
  } catch (const Exception&) {
    throw EInvalidModel(Say(kGeometryQuantity, {option, text}));
  }
  // Tested after scaling, so a product that overflowed to infinity or underflowed to zero is
  // refused too.
  if (!std::isfinite(value) || !(value > 0)) {
    throw EInvalidModel(Say(kGeometryQuantity, {option, text}));
  }
  return value;
}
