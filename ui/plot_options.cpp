/*
 * Defines the options of the plot command, checks how they combine, and reads the numbers in them.
 * PlotOptionTable() builds entries whose handlers write straight into a PlotOptions and return an
 * error text, empty for success. ParsePlotOptions() runs them over the arguments, then rejects
 * combinations that make no sense together and fills in a missing image side. Values that depend
 * on the decimal separator stay as text until ReadPlotNumbers() is called with one. The same table
 * also supplies the help text.
 */
#include "ui/plot_options.h"

#include <charconv>
#include <cmath>

#include "base/exceptions.h"
#include "ui/picture_size.h"

namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 20000;
// Compared after conversion to millimetres, so the limit is the same for each unit: 200cm just
// passes.
constexpr double kLargestMillimetres = 2000;
constexpr int kLargestDotsPerInch = 2400;

// "800" or "800px": pixels; "85mm", "8.5cm", "3.35in": a printed length.
CommandOption SideOption(std::string name, std::string help, PictureLength& field) {
  // Has to be built before `name` is moved into the entry below. The handler keeps its own copy,
  // but refers to `field`, which must outlive the entry.
  const std::string option = "--" + name;
  return {std::move(name), "LENGTH", std::move(help), [&field, option](const std::string& v) {
            struct Unit {
              const char* suffix;
              double millimetres;  // per unit; 0 for pixels
            };
            // A zero factor marks pixels. A value without a suffix leaves perUnit at 0 as well, so
            // "800" and "800px" take the same branch.
            static constexpr Unit kUnits[] = {{"mm", 1}, {"cm", 10}, {"in", 25.4}, {"px", 0}};
            std::string number = v;
            double perUnit = 0;
            for (const Unit& unit : kUnits) {
              const std::string suffix = unit.suffix;
              // The value must be longer than the suffix: "mm" alone is not cut down to an empty
              // number but stays as it is and fails the conversion below.
              if (v.size() > suffix.size() &&
                  v.compare(v.size() - suffix.size(), suffix.size(), suffix) == 0) {
                number = v.substr(0, v.size() - suffix.size());
                perUnit = unit.millimetres;
                break;
              }
            }
            // Prepared before the branches because both return it; it quotes the value as typed,
            // suffix included.
            const std::string wrong = option + " は " + std::to_string(kSmallestSide) + " から " +
                                      std::to_string(kLargestSide) +
                                      " までの整数 [px] (800, 800px) か、長さ 85mm, 8.5cm, " +
                                      "3.35in です: " + v;
            if (perUnit == 0) {
              int pixels = 0;
              const auto [end, failure] =
                  std::from_chars(number.data(), number.data() + number.size(), pixels);
              // from_chars stops at the first character it cannot use, so the end is compared as
              // well: "800.5" and "800 px" are refused instead of being read as 800.
              if (failure != std::errc() || end != number.data() + number.size() ||
                  pixels < kSmallestSide || pixels > kLargestSide) {
                return wrong;
              }
              // The two flags say whether the value is in millimetres and whether the user gave
              // it; the checks in ParsePlotOptions() depend on both.
              field = {static_cast<double>(pixels), false, true};
              return std::string();
            }
            double length = 0;
            const auto [end, failure] =
                std::from_chars(number.data(), number.data() + number.size(), length);
            // from_chars also accepts "inf" and "nan", hence the isfinite() test. Zero and
            // negative lengths fail the comparison with 0.
            if (failure != std::errc() || end != number.data() + number.size() ||
                !std::isfinite(length) || !(length > 0) || length * perUnit > kLargestMillimetres) {
              return wrong;
            }
            // Lengths are stored in millimetres whatever the unit: "8.5cm" becomes 85.
            field = {length * perUnit, true, true};
            return std::string();
          }};
}

}  // namespace

// The handlers hold references to `options`, so the table must not be used after that object is
// gone.
OptionTable PlotOptionTable(PlotOptions& options) {
  OptionTable table = {
      {"plot", "FILE", "この画像ファイル (.png, .svg, .pdf) にグラフを描く (ウィンドウは開かない)",
       [&options](const std::string& v) {
         options.file = v;
         return std::string();
       }},
      {"chart", "NAME", "グラフ " + std::string(ChartKindNames()) + " (既定 electrons)",
       [&options](const std::string& v) {
         // An unknown name leaves a null pointer here. The error text makes ParsePlotOptions()
         // return before anything dereferences it.
         options.chart = FindChartKind(v);
         // Lets ParsePlotOptions() tell a chart that was asked for from the default one, which
         // --scan may replace.
         options.chartGiven = true;
         if (options.chart != nullptr) return std::string();
         return "--chart は " + std::string(ChartKindNames()) + " のどれかです: " + v;
       }},
      {"log", "", "密度の軸を対数目盛にする",
       [&options](const std::string&) {
         options.log = true;
         return std::string();
       }},
      {"x", "AXIS", "横軸 T または 1000/T (既定 1000/T)",
       [&options](const std::string& v) {
         if (v != "T" && v != "1000/T") return "--x は T または 1000/T です: " + v;
         options.temperatureAxis = v == "T";
         return std::string();
       }},
      {"open", "FILE", "計算せずに結果ファイルの表を描く",
       [&options](const std::string& v) {
         options.openPath = v;
         return std::string();
       }},
      {"compare-ND1", "LIST",
       "これらのドナー濃度の曲線を比較用に並べる (\";\" 区切り、小数点が \".\" なら \",\" も可; " +
           std::to_string(kMostComparedCurves) + " 個まで)",
       [&options](const std::string& v) {
         // Kept as text because the way the list is split depends on the decimal separator, which
         // ReadPlotNumbers() receives later.
         options.compareND1 = v;
         return std::string();
       }},
      {"fit", "FROM:TO:A", "FROM..TO K の活性化エネルギーを T^A の前因子で求める (対数目盛のみ)",
       [&options](const std::string& v) {
         options.fit = v;
         return std::string();
       }},
      SideOption("width", "画像の幅: px (既定 800) か mm, cm, in の長さ (85mm は 1 列の図)",
                 options.width),
      SideOption("height", "画像の高さ: px (既定 600) か長さ (幅だけ長さなら 4:3)", options.height),
      {"dpi", "N", "長さで指定した画像の解像度 [dpi] (既定 300); PNG と SVG に記録する",
       [&options](const std::string& v) {
         int dots = 0;
         const auto [end, failure] = std::from_chars(v.data(), v.data() + v.size(), dots);
         // The whole value has to be an integer in range: "300dpi" fails because characters are
         // left over.
         if (failure != std::errc() || end != v.data() + v.size() || dots < 1 ||
             dots > kLargestDotsPerInch) {
           return "--dpi は 1 から " + std::to_string(kLargestDotsPerInch) +
                  " までの整数です: " + v;
         }
         options.dotsPerInch = dots;
         return std::string();
       }},
      {"style", "STYLE",
       "default (ウィンドウの見た目) か publication (論文用: ひとつのゴシック体, 10 の累乗の目盛, "
       "上付きの単位, 印刷の幅に合わせた文字と線)",
       [&options](const std::string& v) {
         if (v != "default" && v != "publication") {
           return "--style は default か publication です: " + v;
         }
         options.publication = v == "publication";
         return std::string();
       }},
      {"help", "", "この使い方を表示する",
       [&options](const std::string&) {
         options.help = true;
         return std::string();
       }},
  };
  for (CommandOption& option : CalculationOptionTable(options)) table.push_back(std::move(option));
  AppendFitOptions(table, options);
  table.push_back(ScanOption(options));
  table.push_back(
      TemperatureOption(options, "--scan と --chart distribution の温度 [K] (既定 300)"));
  return table;
}

std::string ParsePlotOptions(const std::vector<std::string>& arguments, PlotOptions& options) {
  std::string error = ParseCommandLine(PlotOptionTable(options), arguments);
  // Help ends the checks here, so --help works without --plot or any other option.
  if (!error.empty() || options.help) return error;
  if (std::string problem = ModelTextsProblem(options.model); !problem.empty()) return problem;
  if (std::string problem = FitOptionsProblem(options, false); !problem.empty()) return problem;
  if (options.dataPath && options.chart->kind != ChartKind::Electrons &&
      options.chart->kind != ChartKind::Holes) {
    return "--data の測定点は --chart electrons か holes に描きます";
  }
  if (std::string problem = ScanOptionsProblem(options, options.model); !problem.empty()) {
    return problem;
  }
  if (options.scan) {
    // Must precede the test of the kind: the default chart would otherwise be refused for a scan
    // the user gave no chart for. An explicit --chart electrons is kept and refused.
    if (!options.chartGiven) options.chart = &ChartKindOf(ChartKind::ScanDensities);
    if (options.chart->kind != ChartKind::FermiLevel &&
        options.chart->kind != ChartKind::ScanDensities) {
      return "--scan は --chart fermi か densities に描きます";
    }
    if (options.openPath || options.dataPath || options.compareND1 || options.fit ||
        options.temperatureAxis || options.log) {
      return "--scan は --open, --data, --compare-ND1, --fit, --x, --log と使えません "
             "(横軸は lin なら等間隔、log なら対数目盛です)";
    }
  } else if (options.chart->kind == ChartKind::ScanDensities) {
    return "--chart densities は --scan と使います";
  }
  const bool distribution = options.chart->kind == ChartKind::Distribution;
  // A single temperature has a use only in a scan or the distribution chart; elsewhere it is
  // refused instead of being ignored.
  if (options.temperature && !distribution && !options.scan) {
    return "--temperature は --scan か --chart distribution と使います";
  }
  // Unlike a scan, this chart may be combined with --log, so that option is missing from the list.
  if (distribution && (options.openPath || options.dataPath || options.compareND1 || options.fit ||
                       options.temperatureAxis)) {
    return "--chart distribution は --open, --data, --compare-ND1, --fit, --x T と使えません";
  }
  if (options.dataPath && (options.openPath || options.compareND1)) {
    return "--data は --open, --compare-ND1 と同時に使えません";
  }
  if (options.file.empty()) return "--plot で画像ファイルを指定してください";
  // Applies only when both sides were typed; a side still at its pixel default is replaced below.
  if (options.width.given && options.height.given &&
      options.width.millimetres != options.height.millimetres) {
    return "--width と --height はどちらもピクセルか、どちらも長さで指定してください";
  }
  // One side as a length: the other in the default proportion 4:3.
  if (options.width.millimetres && !options.height.given) {
    // An 85 mm width gives a height of 63.75 mm. The last flag stays false because this side was
    // derived, not typed.
    options.height = {options.width.value * 3 / 4, true, false};
  }
  // The mirror case: a 60 mm height gives a width of 80 mm. It cannot follow the step above, which
  // requires a given width.
  if (options.height.millimetres && !options.width.given) {
    options.width = {options.height.value * 4 / 3, true, false};
  }
  // By now both sides are lengths if one is, so testing the width is enough.
  if (options.width.millimetres) {
    const int dots = options.dotsPerInch.value_or(kDefaultDotsPerInch);
    for (const double side : {options.width.value, options.height.value}) {
      // The pixel count follows from length and resolution: 85 mm at 300 dpi is 1003.9, rounded to
      // 1004. The derived side is tested too, as it can leave the range when the typed one does
      // not.
      const double pixels = std::round(side * dots / kMillimetresPerInch);
      if (pixels < kSmallestSide || pixels > kLargestSide) {
        return "長さと --dpi からの画像の辺は " + std::to_string(kSmallestSide) + " から " +
               std::to_string(kLargestSide) + " ピクセルです (" +
               std::to_string(static_cast<long>(pixels)) + " ピクセル)";
      }
    }
  }
  // The table in a result file is already calculated, so inputs, model settings and comparison
  // curves would have nothing to act on.
  if (options.openPath && (options.inputGiven || options.model.Given() || options.compareND1)) {
    return "--open は計算の入力 (--dED1 などとモデルの指定, --compare-ND1) と同時に使えません";
  }
  if (options.chart->kind == ChartKind::Ionization &&
      (options.log || options.temperatureAxis || options.compareND1 || options.fit)) {
    return "--chart ionization は --log, --x T, --compare-ND1, --fit と使えません";
  }
  return {};
}

std::string PlotUsageText() {
  // Only gives the handlers of the table something to refer to; no arguments are parsed into it.
  PlotOptions unused;
  return "使い方: carrier                   キャリア統計計算機のウィンドウを開く\n"
         "       carrier --plot FILE [OPTION]...\n"
         "       carrier --help | --version\n"
         "グラフを 1 つ画像ファイルに描きます (表示装置は不要)。\n" +
         OptionHelpText(PlotOptionTable(unused)) +
         "--name=TEXT の形も使えます。数値は小数点の設定 (--separator、既定は地域の設定) で"
         "読みます。\n";
}

// Reads the list, the scan and the fit in that order. `error` is written only on failure and not
// cleared at the start, so the caller passes it empty and tests it before using the result, which
// may be partly filled.
PlotNumbers ReadPlotNumbers(const PlotOptions& options, std::string_view separator,
                            std::string& error) {
  PlotNumbers numbers;
  if (options.compareND1) {
    numbers.compareND1 = SplitOptionList(*options.compareND1, separator);
    // Counted after splitting, since only then is the number of values known; the message reports
    // that count.
    if (numbers.compareND1.size() > kMostComparedCurves) {
      error = "--compare-ND1 には " + std::to_string(kMostComparedCurves) +
              " 個までの値を指定できます (" + std::to_string(numbers.compareND1.size()) + " 個)";
      return numbers;
    }
  }
  if (options.scan) {
    try {
      numbers.scan = ReadScanRange(*options.scan, separator);
    } catch (const Exception& failure) {
      // Puts the option's name before the reader's own message.
      error = "--scan: " + failure.ShownMessage();
      return numbers;
    }
  }
  if (options.fit) {
    // Starts with one empty field and opens another at every colon, so empty parts count:
    // "300:400:" has three fields, the last one empty, while "300:400" has two and is refused.
    std::vector<std::string> fields(1);
    for (char c : *options.fit) {
      if (c == ':') {
        fields.emplace_back();
      } else {
        fields.back() += c;
      }
    }
    try {
      // Thrown only to reach the handler below, which builds one message for every kind of
      // failure; the exception's own text is not used.
      if (fields.size() != 3) throw EConvertError("");
      const double from = ReadOptionNumber(fields[0], separator);
      const double to = ReadOptionNumber(fields[1], separator);
      const double power = ReadOptionNumber(fields[2], separator);
      // Written as !(x > 0) so that zero and negative temperatures are both refused; the exponent
      // may have either sign.
      if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(power) || !(from > 0) ||
          !(to > 0)) {
        throw EConvertError("");
      }
      // Stored only once all three have passed, so a failed fit leaves none of them set from this
      // option.
      numbers.fitFrom = from;
      numbers.fitTo = to;
      numbers.fitPower = power;
    } catch (const Exception&) {
      error =
          "--fit は FROM:TO:A の形で、FROM と TO は正の温度 [K]、A は有限の数です: " + *options.fit;
    }
  }
  return numbers;
}
