/*
 * Turns the arguments of carrier --plot into a PlotOptions, and its number texts into PlotNumbers.
 * PlotOptionTable builds the rows, whose handlers write straight into the caller's PlotOptions;
 * ParsePlotOptions runs them, refuses combinations that do not fit together and works out a
 * missing picture side. ReadPlotNumbers comes later, once the decimal separator is known, because
 * the lists and ranges are kept as text until then. Problems travel as message texts, with an
 * empty string for success, so a caller has to test the text before using the results.
 */
#include "plot/plot_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>

#include "base/exceptions.h"
#include "chart_drawing/picture_size.h"
#include "number_texts/number_parse.h"
#include "plot/plot_messages.h"
#include "settings/language_option.h"
#include "texts/model_texts.h"
#include "texts/scan_texts.h"

namespace {

// The smallest and largest picture side in pixels. They apply twice: to a side typed in pixels,
// and in ParsePlotOptions to the pixels that a length and the resolution give.
constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 20000;
// Checked after conversion to millimetres, so 200cm passes and 79in (2006.6 mm) does not. The
// pixel limit can still refuse a length that passes here: at 300 dpi, 20000 pixels are about 1693
// mm.
constexpr double kLargestMillimetres = 2000;
// The limit for --dpi alone; the product with the length is checked separately. At 2400 dpi a side
// of 300 mm would be 28346 pixels and is refused there.
constexpr int kLargestDotsPerInch = 2400;

// "800" or "800px": pixels; "85mm", "8.5cm", "3.35in": a printed length.
CommandOption SideOption(std::string name, OptionHelp help, PictureLength& field) {
  // Built before `name` is moved away in the return statement. The handler runs after this
  // function has returned, so it keeps its own copy of this text, while `field` is held by
  // reference and must outlive the option.
  const std::string option = "--" + name;
  return {std::move(name), "LENGTH", std::move(help), [&field, option](const std::string& v) {
            struct Unit {
              const char* suffix;
              double millimetres;  // per unit; 0 for pixels
            };
            // No suffix here is the ending of another, so the order of the rows does not matter.
            // The match is case-sensitive: 85MM finds no unit and is then refused as a pixel
            // count.
            static constexpr Unit kUnits[] = {{"mm", 1}, {"cm", 10}, {"in", 25.4}, {"px", 0}};
            // Without a known suffix the whole text stays the number and perUnit stays 0, which
            // sends a bare 800 down the same path as 800px.
            std::string number = v;
            double perUnit = 0;
            for (const Unit& unit : kUnits) {
              const std::string suffix = unit.suffix;
              // The text must be longer than the suffix, so a bare "mm" is not cut down to an
              // empty number; it fails as a pixel count instead.
              if (v.size() > suffix.size() &&
                  v.compare(v.size() - suffix.size(), suffix.size(), suffix) == 0) {
                number = v.substr(0, v.size() - suffix.size());
                perUnit = unit.millimetres;
                break;
              }
            }
            // Made once for both branches below. It quotes the text as typed, unit included, and
            // not the part left after the suffix was cut off.
            const std::string wrong = Say(kPlotBadSide, {option, std::to_string(kSmallestSide),
                                                         std::to_string(kLargestSide), v});
            // An exact comparison with 0 is enough, since perUnit is copied from the table or left
            // at its start value and is not calculated.
            if (perUnit == 0) {
              int pixels = 0;
              const auto [end, failure] =
                  std::from_chars(number.data(), number.data() + number.size(), pixels);
              // Reading must end at the last character: 800.5px stops at the point, and "800 px"
              // leaves a space, so both are refused. A number too large for int is reported
              // through `failure`.
              if (failure != std::errc() || end != number.data() + number.size() ||
                  pixels < kSmallestSide || pixels > kLargestSide) {
                return wrong;
              }
              // The three values are the size, whether it is in millimetres, and whether the user
              // gave it. The last one lets ParsePlotOptions tell a typed side from one it derived.
              field = {static_cast<double>(pixels), false, true};
              return std::string();
            }
            // std::from_chars ignores the locale and accepts just the point as decimal separator,
            // so 8.5cm is read and 8,5cm stops at the comma and is refused, whatever --separator
            // says.
            double length = 0;
            const auto [end, failure] =
                std::from_chars(number.data(), number.data() + number.size(), length);
            // from_chars also reads "inf" and "nan", hence the finiteness test. The limit is
            // compared after conversion, in millimetres.
            if (failure != std::errc() || end != number.data() + number.size() ||
                !std::isfinite(length) || !(length > 0) || length * perUnit > kLargestMillimetres) {
              return wrong;
            }
            // Stored in millimetres whatever unit was typed: 8.5cm becomes 85 and 3.35in becomes
            // 85.09. The later steps then need to know one unit.
            field = {length * perUnit, true, true};
            return std::string();
          }};
}

// --x names the axis, T or 1000/T, and with a number an alloy's composition, as carrier-sweep's
// --x does: `model`'s own --x is taken out of it and called for the composition.
CommandOption AxisOrComposition(PlotOptions& options, OptionTable& model) {
  // The model's table is changed here, so this must run before its rows are appended to the final
  // table.
  const auto own = std::find_if(model.begin(), model.end(),
                                [](const CommandOption& option) { return option.name == "x"; });
  std::function<std::string(const std::string&)> composition;
  if (own != model.end()) {
    // The handler is taken out before the erase, which destroys the row or overwrites it with the
    // next one. Erasing keeps a second "x" row out of the combined table. If the model has no such
    // row, `composition` stays empty.
    composition = std::move(own->take);
    model.erase(own);
  }
  return {"x", "AXIS", kPlotHelpX, [&options, composition](const std::string& v) {
            // The axis names are matched exactly. Asking for 1000/T sets the flag to false, so the
            // checks that refuse `temperatureAxis` with some charts let it through; just --x T
            // counts as a conflict.
            if (v == "T" || v == "1000/T") {
              options.temperatureAxis = v == "T";
              return std::string();
            }
            // A rough test that a number may be meant; the composition's own handler does the real
            // reading. The cast matters because std::isdigit is undefined for negative char
            // values, which bytes of non-ASCII text can be.
            const bool number = std::any_of(v.begin(), v.end(), [](char c) {
              return std::isdigit(static_cast<unsigned char>(c)) != 0;
            });
            // A slash marks a mistyped axis: 1000/K contains digits but gets the message about
            // --x, not one about a composition. The last test prevents calling an empty
            // std::function, which would throw.
            if (!number || v.find('/') != std::string::npos || !composition) {
              return Say(kPlotBadX, {v});
            }
            // A text such as 0.3 ends up here, and an error from the model's handler is passed on
            // unchanged.
            return composition(v);
          }};
}

}  // namespace

// Builds the rows for both parsing and the usage text. The handlers hold references to `options`,
// so the table must not be used after that object is gone.
OptionTable PlotOptionTable(PlotOptions& options) {
  // Made first because AxisOrComposition, called while the table below is being filled, removes
  // the model's "x" row from it.
  OptionTable model = CalculationOptionTable(options);
  OptionTable table = {
      {"plot", "FILE", kPlotHelpPlot,
       [&options](const std::string& v) {
         options.file = v;
         return std::string();
       }},
      {"chart", "NAME", OptionHelp(kPlotHelpChart, std::string(ChartKindNames())),
       [&options](const std::string& v) {
         // An unknown name leaves a null pointer here. The error text returned below is what keeps
         // the checks in ParsePlotOptions, which dereference the chart, from being reached.
         options.chart = FindChartKind(v);
         // Records that the chart was the user's choice: --scan replaces the chart with the
         // densities just when this is unset.
         options.chartGiven = true;
         if (options.chart != nullptr) return std::string();
         return Say(kPlotBadChart, {ChartKindNames(), v});
       }},
      {"log", "", kPlotHelpLog,
       [&options](const std::string&) {
         options.log = true;
         return std::string();
       }},
      AxisOrComposition(options, model),
      {"open", "FILE", kPlotHelpOpen,
       [&options](const std::string& v) {
         options.openPath = v;
         return std::string();
       }},
      {"defects", "FILE", kPlotHelpDefects,
       [&options](const std::string& v) {
         options.defectsPath = v;
         return std::string();
       }},
      {"compare-ND1", "LIST", OptionHelp(kPlotHelpCompare, std::to_string(kMostComparedCurves)),
       [&options](const std::string& v) {
         // Kept as text because commas and points can be read correctly only once the separator is
         // resolved; ReadPlotNumbers splits it then. The fit's range is kept the same way.
         options.compareND1 = v;
         return std::string();
       }},
      {"fit", "FROM:TO:A", kPlotHelpFit,
       [&options](const std::string& v) {
         options.fit = v;
         return std::string();
       }},
      SideOption("width", kPlotHelpWidth, options.width),
      SideOption("height", kPlotHelpHeight, options.height),
      {"dpi", "N", kPlotHelpDpi,
       [&options](const std::string& v) {
         // Whole numbers only: 300.0 leaves characters behind and is refused, as are 0 and a value
         // that overflows int.
         int dots = 0;
         const auto [end, failure] = std::from_chars(v.data(), v.data() + v.size(), dots);
         if (failure != std::errc() || end != v.data() + v.size() || dots < 1 ||
             dots > kLargestDotsPerInch) {
           return Say(kPlotBadDpi, {std::to_string(kLargestDotsPerInch), v});
         }
         // The field stays empty when the option is absent, and ParsePlotOptions then falls back
         // to the default resolution for sides given as lengths.
         options.dotsPerInch = dots;
         return std::string();
       }},
      {"style", "STYLE", kPlotHelpStyle,
       [&options](const std::string& v) {
         if (v != "default" && v != "publication") {
           return Say(kPlotBadStyle, {v});
         }
         options.publication = v == "publication";
         return std::string();
       }},
      {"help", "", kPlotHelpHelp,
       [&options](const std::string&) {
         // Lets ParsePlotOptions skip the checks between options, so that --help works without a
         // picture file.
         options.help = true;
         return std::string();
       }},
  };
  // The rows can be moved, since `model` is not used again. By now its "x" row is gone, replaced
  // by the combined one above.
  for (CommandOption& option : model) table.push_back(std::move(option));
  AppendFitOptions(table, options);
  table.push_back(ScanOption(options));
  table.push_back(TemperatureOption(options, kPlotHelpTemperature));
  table.push_back(LanguageOption());
  return table;
}

namespace {

// What does not go with the chart asked for (its data, a scan, a temperature, a defect system),
// or ""; a scan without a chart given draws the densities.
std::string ChartOptionsProblem(PlotOptions& options) {
  // The formation-energy diagram: of a defect system, at the file's temperature or --temperature.
  const bool formation = options.chart->kind == ChartKind::Formation;
  // True when exactly one of the two was given, so the chart without a defect system and a defect
  // system with another chart get the same message.
  if (formation != options.defectsPath.has_value()) return Say(kPlotFormationNeedsDefects);
  // Names what is refused; --temperature and the picture's size, resolution and style are absent
  // from the list and so pass. A new option that does not suit this chart has to be added here.
  if (formation && (options.inputGiven || options.model.Given() || options.openPath ||
                    options.dataPath || options.scan || options.compareND1 || options.fit ||
                    options.temperatureAxis || options.log)) {
    return Say(kPlotFormationAlone);
  }
  // Copied before the scan block below, which may replace options.chart. Tests that must see the
  // replaced chart read options.chart->kind again.
  const ChartKind kind = options.chart->kind;
  const bool transport = kind == ChartKind::Conductivity || kind == ChartKind::Resistivity ||
                         kind == ChartKind::HallMobility;
  // These charts need --data, so its absence is refused with the same message as a conflicting
  // option. --log is not in the list and stays allowed.
  if (transport && (!options.dataPath || options.openPath || options.scan || options.compareND1 ||
                    options.fit || options.temperatureAxis)) {
    return Say(kPlotTransportAlone);
  }
  const bool silicon = kind == ChartKind::IrvinCurves || kind == ChartKind::IonizedShare;
  // The two charts differ in one point: --temperature is accepted for ionized-share and refused
  // for irvin.
  if (silicon && (options.dataPath || options.openPath || options.scan || options.compareND1 ||
                  options.fit || options.temperatureAxis || options.log ||
                  (options.temperature && kind == ChartKind::IrvinCurves))) {
    return Say(kPlotSiliconChartAlone);
  }
  // Transport charts are let through because the test above has already dealt with their data.
  if (options.dataPath && kind != ChartKind::Electrons && kind != ChartKind::Holes &&
      kind != ChartKind::Hall && !transport) {
    return Say(kPlotDataChart);
  }
  if (std::string problem = ScanOptionsProblem(options, options.model); !problem.empty()) {
    return problem;
  }
  if (options.scan) {
    // The one place where this function changes the options. Without it a plain --scan would keep
    // the default chart and fail the next test.
    if (!options.chartGiven) options.chart = &ChartKindOf(ChartKind::ScanDensities);
    if (options.chart->kind != ChartKind::FermiLevel &&
        options.chart->kind != ChartKind::ScanDensities) {
      return Say(kPlotScanChart);
    }
    // --scan brings its own x axis, and its range says whether that is linear or logarithmic, so
    // --x T and --log are refused along with other sources of curves.
    if (options.openPath || options.dataPath || options.compareND1 || options.fit ||
        options.temperatureAxis || options.log) {
      return Say(kPlotScanAlone);
    }
  } else if (options.chart->kind == ChartKind::ScanDensities) {
    return Say(kPlotDensitiesNeedScan);
  }
  // --data and --log are not refused here; a scan with this chart has already been turned away
  // above.
  if (options.chart->kind == ChartKind::Hall &&
      (options.openPath || options.compareND1 || options.fit || options.temperatureAxis)) {
    return Say(kPlotHallAlone);
  }
  const bool distribution = options.chart->kind == ChartKind::Distribution;
  // A temperature has a use in four cases: the distribution, a scan, the formation diagram and
  // ionized-share. With --chart electrons and no scan, for example, it is refused, not silently
  // ignored.
  if (options.temperature && !distribution && !options.scan && !formation &&
      kind != ChartKind::IonizedShare) {
    return Say(kPlotTemperatureUse);
  }
  if (distribution && (options.openPath || options.dataPath || options.compareND1 || options.fit ||
                       options.temperatureAxis)) {
    return Say(kPlotDistributionAlone);
  }
  // In effect this is the rule for electrons and holes: the other charts that accept --data have
  // refused these two options further up.
  if (options.dataPath && (options.openPath || options.compareND1)) {
    return Say(kPlotDataAlone);
  }
  return {};
}

}  // namespace

// Returns the first problem found, or "" when the options fit together. The order of the checks
// decides which message a command line with several mistakes gets.
std::string ParsePlotOptions(const std::vector<std::string>& arguments, PlotOptions& options) {
  std::string error = ParseCommandLine(PlotOptionTable(options), arguments);
  // With --help an empty text comes back although nothing was checked and the file may be missing,
  // so the caller has to look at options.help before drawing.
  if (!error.empty() || options.help) return error;
  if (std::string problem = ModelTextsProblem(options.model); !problem.empty()) return problem;
  // The Hall chart is passed as a flag because the fit options are judged differently for it or
  // not by the shared check. The chart pointer must be valid here, which is why the error of an
  // unknown chart name has to return first.
  if (std::string problem = FitOptionsProblem(options, options.chart->kind == ChartKind::Hall);
      !problem.empty()) {
    return problem;
  }
  // Has to precede the chart tests at the end of this function, since it may switch the chart for
  // a scan.
  if (std::string problem = ChartOptionsProblem(options); !problem.empty()) return problem;
  if (options.file.empty()) return Say(kPlotNoFile);
  // The resolution converts just lengths, so a side in pixels and one in millimetres cannot be
  // combined.
  if (options.width.given && options.height.given &&
      options.width.millimetres != options.height.millimetres) {
    return Say(kPlotMixedSides);
  }
  // One side as a length: the other in the default proportion 4:3.
  if (options.width.millimetres && !options.height.given) {
    // A width of 85 mm gives a height of 63.75 mm. It is marked as not given, and as the width was
    // given, the reverse step below does not run. A width in pixels does not come here and leaves
    // the height as it was.
    options.height = {options.width.value * 3 / 4, true, false};
  }
  if (options.height.millimetres && !options.width.given) {
    // The same proportion the other way: a height of 90 mm gives a width of 120 mm.
    options.width = {options.height.value * 4 / 3, true, false};
  }
  // After the two steps above, a width in millimetres means that the height is in millimetres too.
  // Sides in pixels were checked when they were read.
  if (options.width.millimetres) {
    const int dots = options.dotsPerInch.value_or(kDefaultDotsPerInch);
    for (const double side : {options.width.value, options.height.value}) {
      // Rounded to whole pixels before the range test: 85 mm by 63.75 mm at 300 dpi becomes 1004
      // by 753.
      const double pixels = std::round(side * dots / kMillimetresPerInch);
      // Needed even though lengths were limited earlier, because that limit knew neither the
      // resolution nor a derived side: 1 mm at 300 dpi is 12 pixels, fewer than the 16 required.
      if (pixels < kSmallestSide || pixels > kLargestSide) {
        return Say(kPlotSideOutOfRange,
                   {std::to_string(kSmallestSide), std::to_string(kLargestSide),
                    std::to_string(static_cast<long>(pixels))});
      }
    }
  }
  // A result file brings a finished table, so inputs that would change a calculation contradict
  // it.
  if (options.openPath && (options.inputGiven || options.model.Given() || options.compareND1)) {
    return Say(kPlotOpenAlone);
  }
  // --log is not refused for this chart, unlike for the Fermi level below.
  if (options.chart->kind == ChartKind::Ionization &&
      (options.temperatureAxis || options.compareND1 || options.fit)) {
    return Say(kPlotIonizationAlone);
  }
  // The activation energy is fitted on a logarithmic density axis, which the Fermi level's chart
  // does not have.
  if (options.chart->kind == ChartKind::FermiLevel && !options.scan &&
      (options.log || options.fit)) {
    return Say(kPlotFermiLinear);
  }
  return {};
}

std::string PlotUsageText() {
  // Exists so that the handlers have something to refer to; no arguments are parsed into it. Using
  // the parser's own table means that a new option appears in the usage text without further work.
  PlotOptions unused;
  return Say(kPlotUsage) + OptionHelpText(PlotOptionTable(unused), CurrentLanguage()) +
         Say(kPlotUsageTail);
}

// Reads the texts that depend on the separator. On a problem it sets `error` and returns the
// numbers filled so far, which must not be used. It does not clear `error`, so the caller has to
// pass it in empty.
PlotNumbers ReadPlotNumbers(const PlotOptions& options, std::string_view separator,
                            std::string& error) {
  PlotNumbers numbers;
  if (options.compareND1) {
    numbers.compareND1 = SplitOptionList(*options.compareND1, separator);
    // Checked after splitting, so the message can state how many values were given.
    if (numbers.compareND1.size() > kMostComparedCurves) {
      error = Say(kPlotTooManyCompared,
                  {std::to_string(kMostComparedCurves), std::to_string(numbers.compareND1.size())});
      return numbers;
    }
    // A curve to compare is a sample: a negative concentration is none (the text that is not a
    // number is named where the curve is calculated).
    for (const std::string& concentration : numbers.compareND1) {
      try {
        // 0 passes. A text that is not a number throws, and the empty handler lets the loop go on
        // to the next value.
        if (ParseDouble(concentration, separator) < 0) {
          error = Say(kPlotCompareNegative, {concentration});
          return numbers;
        }
      } catch (const Exception&) {
      }
    }
  }
  if (options.scan) {
    try {
      numbers.scan = ReadScanRange(*options.scan, separator);
    } catch (const Exception& failure) {
      // The option's name is put in front so the user can tell which argument the reader's message
      // is about.
      error = "--scan: " + failure.ShownMessage();
      return numbers;
    }
  }
  if (options.fit) {
    // Starts with one empty field, so back() is valid before the first colon. Each colon opens
    // another: 300:500:1.5 gives three fields, 300:500 gives two, and 300::0 gives three with an
    // empty middle one.
    std::vector<std::string> fields(1);
    for (char c : *options.fit) {
      if (c == ':') {
        fields.emplace_back();
      } else {
        fields.back() += c;
      }
    }
    try {
      // The exception needs no text: the handler below catches it together with the failures of
      // ParseDouble and builds one message from what the user typed.
      if (fields.size() != 3) throw EConvertError("");
      const double from = ParseDouble(fields[0], separator);
      const double to = ParseDouble(fields[1], separator);
      const double power = ParseDouble(fields[2], separator);
      // The prefactor's power: 0, 3/4 or 3/2 as a rule, a few units at most.
      constexpr double kMostPower = 5;
      // The comparisons are written as negations so that NaN, for which each comparison is false,
      // is refused too. Powers of -5 and 5 themselves are accepted.
      if (!std::isfinite(from) || !std::isfinite(to) || !(std::abs(power) <= kMostPower) ||
          !(from > 0) || !(to > 0)) {
        throw EConvertError("");
      }
      // Stored after the three values have passed, so a refused --fit leaves these fields as they
      // were.
      numbers.fitFrom = from;
      numbers.fitTo = to;
      numbers.fitPower = power;
    } catch (const Exception&) {
      // No early return is needed, as this is the last step; a new step added below would have to
      // test `error` first.
      error = Say(kPlotBadFit, {*options.fit});
    }
  }
  return numbers;
}
