/*
 * Turns a text table or arrays of measured values into checked MeasuredData in common units. For a
 * text, ParseMeasuredData splits the lines, lets the heading fill a Columns record with positions
 * and conversion factors, and hands each data line to TakeDataLine, which scales, checks and
 * appends it. For arrays, MeasuredDataOf builds the data and AddConductivity may then extend Hall
 * data. Both ways share MeasuredPointProblem for the rules of a point. An optional vector in the
 * result is either empty or as long as T, and failures are thrown as EInvalidModel.
 */
#include "fit/measured_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/exceptions.h"
#include "carrier/carrier_messages.h"
#include "carrier/carrier_model.h"
#include "fit/fit_messages.h"
#include "fit/sample_resistivity.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"
#include "number_texts/regular_file.h"

namespace {

// A data file of the most rows, with room for comments and long numbers.
constexpr std::size_t kMostDataBytes = 32 * 1024 * 1024;

// The carriage return is among the stripped characters, so files with CRLF line ends read the
// same. The result is a view into the argument, whose storage must outlive it.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\f\v");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\f\v") - first + 1);
}

// Blank lines are kept, so that index + 1 is the line number a message can quote. A text ending in
// a newline yields one more empty line, which the readers skip.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.emplace_back(text, start, end - start);
    start = end + 1;
  }
  return lines;
}

// The column separator of a data line: a tab, else ";", else ",", else runs of spaces (' ').
char ColumnSeparator(std::string_view line) {
  // The order protects decimal commas: "300;1,5e15" is split at the semicolon into 300 and 1,5e15.
  for (char c : {'\t', ';', ','}) {
    if (line.find(c) != std::string_view::npos) return c;
  }
  return ' ';
}

// Runs of blanks count as one separator and give no empty fields. With the other separators each
// one counts, so "300,,2" gives three fields with an empty one in the middle, and the columns
// after it keep their positions.
std::vector<std::string> Split(std::string_view line, char separator) {
  std::vector<std::string> fields;
  if (separator == ' ') {
    std::size_t start = 0;
    while ((start = line.find_first_not_of(" \t\r", start)) != std::string_view::npos) {
      // The last field has no blank after it; the search then returns npos, which the minimum
      // turns into the line's length.
      const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
      fields.emplace_back(line.substr(start, end - start));
      start = end;
    }
    return fields;
  }
  std::size_t start = 0;
  for (std::size_t at; (at = line.find(separator, start)) != std::string_view::npos;
       start = at + 1) {
    fields.emplace_back(Trim(line.substr(start, at - start)));
  }
  fields.emplace_back(Trim(line.substr(start)));
  return fields;
}

// This tells data lines from headings by the first character alone; whether the field really is a
// number is left to ParseDouble. The cast matters because std::isdigit is undefined for negative
// char values, which bytes beyond ASCII can be.
bool StartsLikeANumber(std::string_view field) {
  return !field.empty() && (std::isdigit(static_cast<unsigned char>(field[0])) || field[0] == '+' ||
                            field[0] == '-' || field[0] == '.');
}

// What the heading decided, applied unchanged to each data line. An index of -1 means that the
// column is absent. The defaults describe a table without a heading: temperature in K first, then
// the electron density in cm^-3.
struct Columns {
  int T = 0, density = 1, sigma = -1;
  MeasuredCarrier carrier = MeasuredCarrier::Electrons;
  std::size_t count = 0;    // 0: as the first data line has them (2 or 3)
  double kelvinOffset = 0;  // 273.15 for T_C
  double densityScale = 1;  // to cm^-3 or cm^3/C
  MeasuredQuantity quantity = MeasuredQuantity::Density;
  int sigmaAbsolute = -1;  // the column of `sigma`
  // The conductivity's column (the first of van der Pauw's two), what it holds and the factor
  // that turns it into S/cm or ohm cm; the second van der Pauw column; rho_rel's column.
  int conductivity = -1, secondResistance = -1, conductivitySigma = -1;
  enum class Form { Conductivity, Resistivity, BarVoltage, VanDerPauw } form = Form::Conductivity;
  double conductivityScale = 1;
  HallGeometry sample;
};

// The conductivity headings: what each holds and its factor to S/cm or ohm cm (a bar's voltage and
// van der Pauw's resistances give ohm m with the sample's lengths in m).
struct ConductivityHeading {
  const char* name;
  Columns::Form form;
  double factor;
};
// The factor applies to the quantity before any inversion: 500 S/m becomes 5 S/cm, and 0.02 ohm m
// becomes 2 ohm cm. The second resistance, Rvdp2_ohm, has no entry because ColumnsOfHeading
// handles it by itself.
constexpr ConductivityHeading kConductivityHeadings[] = {
    {"sigma_S_cm", Columns::Form::Conductivity, 1},
    {"sigma_S_m", Columns::Form::Conductivity, 1e-2},
    {"rho_ohm_cm", Columns::Form::Resistivity, 1},
    {"rho_ohm_m", Columns::Form::Resistivity, 1e2},
    {"Vsample_V", Columns::Form::BarVoltage, 1e2},
    {"Rvdp1_ohm", Columns::Form::VanDerPauw, 1e2},
};

// The Hall headings: the factor to cm^3/C, or to volts for a Hall voltage.
struct HallHeading {
  const char* name;
  bool voltage;
  double factor;
};
// For the voltages this factor is only the first part; ColumnsOfHeading multiplies it by the one
// from the sample's geometry.
constexpr HallHeading kHallHeadings[] = {
    {"RH_cm3C", false, 1},
    {"RH_m3C", false, 1e6},
    {"VH_V", true, 1},
    {"VH_mV", true, 1e-3},
};

// The density headings: the carrier and the factor to cm^-3.
struct DensityHeading {
  const char* name;
  MeasuredCarrier carrier;
  double toPerCubicCentimetre;
};
// 1e21 per cubic metre is 1e15 per cubic centimetre.
constexpr DensityHeading kDensityHeadings[] = {
    {"n_cm3", MeasuredCarrier::Electrons, 1},
    {"p_cm3", MeasuredCarrier::Holes, 1},
    {"n_m3", MeasuredCarrier::Electrons, 1e-6},
    {"p_m3", MeasuredCarrier::Holes, 1e-6},
};
constexpr double kZeroCelsius = 273.15;  // K

bool IsTemperatureHeading(std::string_view name) { return name == "T_K" || name == "T_C"; }

// The heading of that name, or nullptr.
template <class Heading, std::size_t N>
const Heading* HeadingNamed(const Heading (&headings)[N], std::string_view name) {
  // Names match exactly, including case. The pointer leads into the caller's table, so it is valid
  // as long as that table is.
  for (const Heading& heading : headings) {
    if (name == heading.name) return &heading;
  }
  return nullptr;
}

}  // namespace

// Returns the first problem found, or an empty string. The texts travel beside the numbers so that
// messages can quote what was written, not the converted value. A null sigma means that no
// relative uncertainty is to be checked.
std::string MeasuredPointProblem(const QuotedNumber& T, const QuotedNumber& density,
                                 const double* sigma, const std::string& sigmaText,
                                 MeasuredQuantity quantity) {
  if (!std::isfinite(T.value) || !(T.value > 0)) return Say(kMeasuredTemperature, {T.text});
  if (T.value < kLowestTemperature || T.value > kHighestTemperature) {
    return Say(kTemperatureOutOfRange, {ShortestText(T.value)});
  }
  if (quantity == MeasuredQuantity::HallCoefficient) {
    if (!std::isfinite(density.value)) return Say(kMeasuredHall, {density.text});
    // A Hall coefficient may be zero or negative, but a relative uncertainty of zero is zero
    // whatever its size, so the two cannot go together.
    if (sigma != nullptr && density.value == 0) return Say(kMeasuredHallZero, {density.text});
  } else if (!std::isfinite(density.value) || !(density.value > 0)) {
    return Say(kMeasuredDensity, {density.text});
  }
  if (sigma != nullptr) {
    if (!std::isfinite(*sigma) || !(*sigma > 0)) return Say(kMeasuredSigma, {sigmaText});
    if (*sigma < kSmallestRelativeSigma) {
      return Say(kMeasuredSigmaTooSmall, {sigmaText, ShortestText(kSmallestRelativeSigma)});
    }
  }
  return {};
}

// The lengths are compared first, since the loop below indexes all the vectors by the positions of
// T. The positions in messages count from 0, as in the arrays. The vectors are moved into the
// result only after each point has passed.
MeasuredData MeasuredDataOf(MeasuredCarrier carrier, std::vector<double> T,
                            std::vector<double> density, std::vector<double> sigma,
                            MeasuredQuantity quantity) {
  if (T.size() != density.size() || (!sigma.empty() && sigma.size() != T.size())) {
    throw EInvalidModel(Say(
        kMeasuredLengths,
        {std::to_string(T.size()), std::to_string(density.size()), std::to_string(sigma.size())}));
  }
  if (T.empty()) throw EInvalidModel(Say(kMeasuredNoPoint));
  if (T.size() > kMostMeasuredRows) {
    throw EInvalidModel(Say(kMeasuredTooManyPoints, {std::to_string(kMostMeasuredRows)}));
  }
  for (std::size_t i = 0; i < T.size(); ++i) {
    const double* pointSigma = sigma.empty() ? nullptr : &sigma[i];
    if (const std::string problem = MeasuredPointProblem(
            {T[i], ShortestText(T[i])}, {density[i], ShortestText(density[i])}, pointSigma,
            pointSigma ? ShortestText(*pointSigma) : std::string(), quantity);
        !problem.empty()) {
      throw EInvalidModel(Say(kMeasuredPoint, {std::to_string(i), problem}));
    }
  }
  MeasuredData data;
  data.carrier = carrier;
  data.quantity = quantity;
  data.T = std::move(T);
  data.density = std::move(density);
  data.sigma = std::move(sigma);
  return data;
}

// Needs data that already hold Hall coefficients, and stores one conductivity per temperature.
// Nothing in `data` changes until the checks have passed, so a throw leaves it as it was.
void AddConductivity(MeasuredData& data, std::vector<double> conductivity,
                     std::vector<double> relativeSigma) {
  if (!data.Hall()) throw EInvalidModel(Say(kConductivityWithHall));
  if (conductivity.size() != data.T.size() ||
      (!relativeSigma.empty() && relativeSigma.size() != data.T.size())) {
    throw EInvalidModel(Say(kConductivityLengths,
                            {std::to_string(data.T.size()), std::to_string(conductivity.size()),
                             std::to_string(relativeSigma.size())}));
  }
  for (std::size_t i = 0; i < conductivity.size(); ++i) {
    // Puts the specific complaint inside the message that gives the point's index, and leaves by
    // throwing.
    const auto refuse = [i](const MessageKind& kind, double value) {
      throw EInvalidModel(
          Say(kMeasuredPoint, {std::to_string(i), Say(kind, {ShortestText(value)})}));
    };
    if (!std::isfinite(conductivity[i]) || !(conductivity[i] > 0)) {
      refuse(kMeasuredConductivity, conductivity[i]);
    }
    if (!relativeSigma.empty() &&
        !(relativeSigma[i] >= kSmallestRelativeSigma && std::isfinite(relativeSigma[i]))) {
      refuse(kMeasuredRhoRel, relativeSigma[i]);
    }
  }
  data.conductivity = std::move(conductivity);
  data.conductivitySigma = std::move(relativeSigma);
}

// A conductivity column does not count as a value here, in line with ColumnsOfHeading, which
// refuses a heading without a density or Hall column.
bool NamesMeasuredColumns(const std::vector<std::string>& heading) {
  const bool temperature = std::any_of(heading.begin(), heading.end(), IsTemperatureHeading);
  const bool value = std::any_of(heading.begin(), heading.end(), [](const std::string& name) {
    return HeadingNamed(kDensityHeadings, name) != nullptr ||
           HeadingNamed(kHallHeadings, name) != nullptr;
  });
  return temperature && value;
}

bool IsHallVoltageHeading(std::string_view name) {
  const HallHeading* hall = HeadingNamed(kHallHeadings, name);
  return hall != nullptr && hall->voltage;
}

// The needs of the columns add up: VH_mV with Rvdp1_ohm asks for current, field and thickness.
// Other names add nothing.
SampleFigures SampleFiguresOf(const std::vector<std::string>& heading) {
  SampleFigures needs;
  for (const std::string& name : heading) {
    if (IsHallVoltageHeading(name)) needs.current = needs.field = needs.thickness = true;
    if (name == "Vsample_V") needs.current = needs.length = needs.width = needs.thickness = true;
    if (name == "Rvdp1_ohm" || name == "Rvdp2_ohm") needs.thickness = true;
  }
  return needs;
}

// Looks only as far as the first data line, without checking numbers or units. Each line is split
// by its own separator, so a heading set with spaces may stand over data set with tabs. Blank
// lines and lines starting with # are passed over.
MeasuredLayout MeasuredLayoutOf(const std::string& text) {
  MeasuredLayout layout;
  for (const std::string& whole : Lines(text)) {
    const std::string_view line = Trim(whole);
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string> fields = Split(line, ColumnSeparator(line));
    if (!fields.empty() && StartsLikeANumber(fields.front())) {
      layout.columns = fields.size();
      break;
    }
    if (!layout.heading.empty()) break;  // a second line of words: no data line to count
    layout.heading = std::move(fields);
  }
  return layout;
}

namespace {

// [[noreturn]] lets the number reader in TakeDataLine end in this call without returning a value.
[[noreturn]] void FailAt(const std::string& name, std::size_t line, const std::string& what) {
  throw EInvalidModel(Say(kMeasuredDataLine, {name, std::to_string(line), what}));
}

// Whether the sample gives every figure `needs` asks.
bool GivesFigures(const HallGeometry* sample, const SampleFigures& needs) {
  // A missing sample is acceptable when nothing is needed. Otherwise each needed figure must be
  // above 0, the value that stands for one not given.
  if (!needs.Any()) return true;
  return sample != nullptr && (!needs.current || sample->current > 0) &&
         (!needs.field || sample->field > 0) && (!needs.thickness || sample->thickness > 0) &&
         (!needs.length || sample->length > 0) && (!needs.width || sample->width > 0);
}

// Each column of the heading has the sample's figures it needs (SampleFiguresOf).
void CheckSampleFigures(const std::vector<std::string>& heading, const HallGeometry* geometry,
                        const std::string& name, std::size_t lineNumber) {
  // Columns are taken one at a time, so that the message fits the first column whose figures are
  // missing.
  for (const std::string& column : heading) {
    if (GivesFigures(geometry, SampleFiguresOf({column}))) continue;
    FailAt(name, lineNumber,
           Say(IsHallVoltageHeading(column) ? kHallVoltageNeedsGeometry
               : column == "Vsample_V"      ? kBarNeedsGeometry
                                            : kVanDerPauwNeedsThickness));
  }
}

// The conductivity of a line [S/cm] from its column(s), by the form the heading named; NaN where
// the numbers give none.
double ConductivityOfLine(const Columns& columns, double value, double secondResistance) {
  // Apart from a conductivity column, each form yields a resistivity, which is brought to ohm cm
  // and then inverted: 0.5 ohm m is 50 ohm cm and gives 0.02 S/cm. A zero reading becomes
  // infinity, which TakeDataLine refuses.
  const HallGeometry& sample = columns.sample;
  switch (columns.form) {
    case Columns::Form::Conductivity:
      return value * columns.conductivityScale;
    case Columns::Form::Resistivity:
      return 1 / (value * columns.conductivityScale);
    case Columns::Form::BarVoltage:
      return 1 /
             (BarResistivity(value, sample.current, sample.length, sample.width, sample.thickness) *
              columns.conductivityScale);
    case Columns::Form::VanDerPauw:
      return 1 / (VanDerPauwResistivity(value, secondResistance, sample.thickness) *
                  columns.conductivityScale);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

// The columns a heading names (line 0 for the heading assumed for the file); a Hall voltage's
// column sets `fromHallVoltage`.
Columns ColumnsOfHeading(const std::vector<std::string>& fields, const std::string& name,
                         std::size_t lineNumber, const HallGeometry* geometry,
                         bool& fromHallVoltage) {
  // This must come before the loop: it guarantees that `geometry` is not null and has a current
  // and field above 0 when the Hall voltage's factor is computed from it.
  CheckSampleFigures(fields, geometry, name, lineNumber);
  Columns columns;
  // The positional defaults are cleared so that a heading lacking either column is noticed after
  // the loop.
  columns.T = columns.density = -1;
  // Columns with unknown names are counted too, so their values must be present in each data line
  // although they are ignored.
  columns.count = fields.size();
  if (geometry != nullptr) columns.sample = *geometry;
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const std::string& field = fields[static_cast<std::size_t>(i)];
    if (IsTemperatureHeading(field)) {
      columns.T = i;
      columns.kelvinOffset = field == "T_C" ? kZeroCelsius : 0;
    } else if (const DensityHeading* density = HeadingNamed(kDensityHeadings, field)) {
      columns.density = i;
      columns.carrier = density->carrier;
      columns.densityScale = density->toPerCubicCentimetre;
    } else if (const HallHeading* hall = HeadingNamed(kHallHeadings, field)) {
      columns.density = i;
      columns.quantity = MeasuredQuantity::HallCoefficient;
      columns.densityScale = hall->factor;
      // With 1 mA, 0.5 T and a thickness of 1 mm, the geometry contributes 2e6; for VH_mV, the
      // heading's 1e-3 makes the whole factor 2000, so 1 mV stands for 2000 cm^3/C.
      if (hall->voltage) {
        // V_H d / (I B) in m^3/C, then in cm^3/C.
        columns.densityScale *= geometry->thickness / (geometry->current * geometry->field) * 1e6;
        fromHallVoltage = true;
      }
    } else if (field == "sigma") {
      columns.sigmaAbsolute = i;
    } else if (field == "sigma_rel") {
      columns.sigma = i;
    } else if (const ConductivityHeading* c = HeadingNamed(kConductivityHeadings, field)) {
      columns.conductivity = i;
      columns.form = c->form;
      columns.conductivityScale = c->factor;
    } else if (field == "Rvdp2_ohm") {
      columns.secondResistance = i;
    } else if (field == "rho_rel") {
      columns.conductivitySigma = i;
    }
  }
  if (columns.T < 0 || columns.density < 0) FailAt(name, lineNumber, Say(kMeasuredHeading));
  // Van der Pauw's resistances come as a pair.
  if ((columns.conductivity >= 0 && columns.form == Columns::Form::VanDerPauw) !=
      (columns.secondResistance >= 0)) {
    // The comparison differs when either resistance stands without the other, including Rvdp2_ohm
    // beside another kind of conductivity column.
    FailAt(name, lineNumber, Say(kVanDerPauwNeedsThickness));
  }
  return columns;
}

// One line of data into `data`, its numbers read with `point` (and "." where that fails), each
// point checked as it is read.
void TakeDataLine(const std::vector<std::string>& fields, const Columns& columns,
                  std::string_view point, const std::string& name, std::size_t lineNumber,
                  MeasuredData& data) {
  // The second attempt accepts numbers written with a decimal point even when another separator is
  // in force. The indices are in range because ParseMeasuredData has compared the field count with
  // the heading's.
  const auto number = [&](int column) {
    const std::string& field = fields.at(static_cast<std::size_t>(column));
    try {
      return ParseDouble(field, point);
    } catch (const Exception&) {
      try {
        return ParseDouble(field, ".");
      } catch (const Exception&) {
        FailAt(name, lineNumber, Say(kMeasuredNotANumber, {field}));
      }
    }
  };
  const auto field = [&fields](int column) { return fields.at(static_cast<std::size_t>(column)); };
  // The offset is 0 for kelvin; 26.85 in a T_C column becomes 300 K.
  const double T = number(columns.T) + columns.kelvinOffset;
  const double measured = number(columns.density);
  const double density = measured * columns.densityScale;
  // Catches a readable, nonzero value that scaling pushed out of range: 1e305 under RH_m3C
  // overflows to infinity. One that shrank to 0 would otherwise pass as a measured zero.
  if (columns.quantity == MeasuredQuantity::HallCoefficient && measured != 0 &&
      std::isfinite(measured) && !(std::isfinite(density) && density != 0)) {
    FailAt(name, lineNumber,
           Say(kMeasuredHallBeyondRange, {field(columns.density), ShortestText(density)}));
  }
  const QuotedNumber quotedT{T, field(columns.T)}, quotedDensity{density, field(columns.density)};
  // Temperature and value are judged before the uncertainty is even read, so their problem is the
  // one reported when several fields are bad.
  if (const std::string problem =
          MeasuredPointProblem(quotedT, quotedDensity, nullptr, {}, columns.quantity);
      !problem.empty()) {
    FailAt(name, lineNumber, problem);
  }
  double sigma = 0;
  if (columns.sigma >= 0) {
    sigma = number(columns.sigma);
    if (const std::string problem = MeasuredPointProblem(quotedT, quotedDensity, &sigma,
                                                         field(columns.sigma), columns.quantity);
        !problem.empty()) {
      FailAt(name, lineNumber, problem);
    }
  }
  if (columns.sigmaAbsolute >= 0) {
    // The uncertainty takes the same factor as its value: at 2000 cm^3/C per mV, 0.1 mV becomes
    // 200 cm^3/C.
    const double absolute = number(columns.sigmaAbsolute) * std::abs(columns.densityScale);
    if (!std::isfinite(absolute) || !(absolute > 0)) {
      FailAt(name, lineNumber, Say(kMeasuredSigmaAbsolute, {field(columns.sigmaAbsolute)}));
    }
    data.sigmaAbsolute.push_back(absolute);
  }
  // One entry is appended per line to each vector whose column exists, which keeps them parallel.
  // A later failure on this line does no harm to the caller, as the exception discards the partly
  // filled data.
  data.T.push_back(T);
  data.density.push_back(density);
  if (columns.sigma >= 0) data.sigma.push_back(sigma);
  if (columns.conductivity >= 0) {
    const double value = number(columns.conductivity);
    double second = 0;
    if (columns.form == Columns::Form::VanDerPauw) {
      second = number(columns.secondResistance);
      // Both resistances are checked before they are combined, so the message can quote the one at
      // fault.
      for (const int column : {columns.conductivity, columns.secondResistance}) {
        const double resistance = column == columns.conductivity ? value : second;
        if (!std::isfinite(resistance) || !(resistance > 0)) {
          FailAt(name, lineNumber, Say(kVanDerPauwResistance, {field(column)}));
        }
      }
    }
    // The result is tested again after conversion, since a valid reading can still overflow or
    // underflow on the way.
    const double conductivity = ConductivityOfLine(columns, value, second);
    if (!std::isfinite(conductivity) || !(conductivity > 0)) {
      FailAt(name, lineNumber, Say(kMeasuredConductivity, {field(columns.conductivity)}));
    }
    data.conductivity.push_back(conductivity);
  }
  if (columns.conductivitySigma >= 0) {
    const double relative = number(columns.conductivitySigma);
    if (!std::isfinite(relative) || !(relative >= kSmallestRelativeSigma)) {
      FailAt(name, lineNumber, Say(kMeasuredRhoRel, {field(columns.conductivitySigma)}));
    }
    data.conductivitySigma.push_back(relative);
  }
}

}  // namespace

// `name` serves only for messages, and `separator` is the decimal separator, not the column one. A
// nonempty `assumedHeading` fixes the columns beforehand; the text's own heading, if it has one,
// is then skipped. Only the first line that is neither blank nor a comment can be a heading.
MeasuredData ParseMeasuredData(const std::string& text, const std::string& name,
                               std::string_view separator, const HallGeometry* geometry,
                               std::string_view assumedHeading) {
  MeasuredData data;
  Columns columns;
  std::optional<char> columnSeparator;
  bool headingAllowed = true;
  if (!assumedHeading.empty()) {
    columns = ColumnsOfHeading(Split(assumedHeading, ' '), name, 0, geometry, data.fromHallVoltage);
  }
  const std::vector<std::string> lines = Lines(text);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::size_t lineNumber = index + 1;
    const std::string_view line = Trim(lines[index]);
    if (line.empty() || line.front() == '#') continue;
    // The first data line settles the separator for those after it, so a later line set
    // differently fails the column count instead of being read another way.
    if (!columnSeparator) columnSeparator = ColumnSeparator(line);
    const std::vector<std::string> fields = Split(line, *columnSeparator);
    if (headingAllowed && !StartsLikeANumber(fields.front())) {
      // The file's own heading, unless the columns are named for it.
      if (assumedHeading.empty()) {
        columns = ColumnsOfHeading(fields, name, lineNumber, geometry, data.fromHallVoltage);
      }
      headingAllowed = false;
      columnSeparator.reset();  // the data lines tell theirs
      continue;
    }
    headingAllowed = false;
    // Only reached without any heading. Two columns are temperature and density; a third is taken
    // as the relative uncertainty.
    if (columns.count == 0) {
      if (fields.size() < 2 || fields.size() > 3) {
        FailAt(name, lineNumber, Say(kMeasuredTwoOrThree));
      }
      columns.count = fields.size();
      if (fields.size() == 3) columns.sigma = 2;
    }
    if (fields.size() != columns.count) {
      FailAt(name, lineNumber,
             Say(kMeasuredColumnCount,
                 {std::to_string(fields.size()), std::to_string(columns.count)}));
    }
    // Tested before the line is taken, so exactly kMostMeasuredRows points are still accepted.
    if (data.T.size() >= kMostMeasuredRows) {
      FailAt(name, lineNumber, Say(kMeasuredTooManyRows, {std::to_string(kMostMeasuredRows)}));
    }
    // Where commas part the columns they cannot also be decimal marks, so the numbers must use a
    // point.
    TakeDataLine(fields, columns, *columnSeparator == ',' ? "." : separator, name, lineNumber,
                 data);
  }
  data.carrier = columns.carrier;
  data.quantity = columns.quantity;
  // Records how the resistivity was obtained, since the stored conductivities no longer show it.
  if (columns.conductivity >= 0 && columns.form == Columns::Form::BarVoltage) {
    data.resistivityFrom = SampleResistivity::Bar;
  } else if (columns.conductivity >= 0 && columns.form == Columns::Form::VanDerPauw) {
    data.resistivityFrom = SampleResistivity::VanDerPauw;
  }
  // A text of comments, blank lines or a heading alone gets this far without a point and is
  // refused here.
  if (data.T.empty()) throw EInvalidModel(Say(kMeasuredEmpty, {name}));
  return data;
}

std::string ReadMeasuredText(const std::string& path) { return ReadTextFile(path, kMostDataBytes); }

// No assumed heading is passed, so the file's own heading or the positional layout decides the
// columns.
MeasuredData ReadMeasuredData(const std::string& path, std::string_view separator,
                              const HallGeometry* geometry) {
  return ParseMeasuredData(ReadMeasuredText(path), InputName(path), separator, geometry);
}
