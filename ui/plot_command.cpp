/*
 * Draws one chart into an image file from command line options. RunPlotCommand() parses the
 * arguments into a PlotOptions, reads the regional decimal separator and hands over to Plot(),
 * which either opens a result file or calculates a table, and turns it into points. The chart is
 * set up in an off-screen QCustomPlot, comparison curves are laid down before the main one, and an
 * optional fit follows before the export. Usage errors come back as text from the parser, while
 * later failures travel as exceptions, which gives them different exit codes.
 */
#include "ui/plot_command.h"

#include <qcustomplot.h>

#include <cstdio>
#include <optional>

#include "base/error_text.h"
#include "base/exceptions.h"
#include "carrier/calculation.h"
#include "chart/plot_points.h"
#include "results/decimal_separator.h"
#include "results/result_file.h"
#include "ui/chart_analysis.h"
#include "ui/chart_export.h"
#include "ui/chart_view.h"
#include "ui/regional_setting.h"

namespace {

// The initial values are the defaults for options not given. Numbers other than the image size
// stay as text here and are read in Plot() or by the calculation.
struct PlotOptions {
  QString file;
  QString chart = QStringLiteral("electrons");
  bool log = false;
  XAxisMode x = XAxisMode::InverseTemperature;
  std::optional<std::string> openPath;
  InputTexts inputs = StartUpInputTexts();
  QStringList compareND1;
  std::optional<QString> fit;
  int width = 800;
  int height = 600;
};

// Encodes as UTF-8 whatever the locale; the messages contain Japanese text.
void PrintError(const QString& text) {
  std::fprintf(stderr, "carrier: %s\n", text.toUtf8().constData());
}

// The options, or a usage error's text.
std::optional<PlotOptions> ParsePlotOptions(const QStringList& arguments, QString& error) {
  PlotOptions options;
  for (int i = 0; i < arguments.size(); ++i) {
    QString name = arguments[i];
    std::optional<QString> value;
    // Splits at the first "=" only: "--fit=300:400:1.5" becomes the name "--fit" and the value
    // "300:400:1.5", and a later "=" stays part of the value.
    if (const qsizetype equals = name.indexOf(QLatin1Char('='));
        name.startsWith(QStringLiteral("--")) && equals > 0) {
      value = name.mid(equals + 1);
      name.truncate(equals);
    }
    // Handled before the value is fetched, since this switch takes none and would otherwise
    // swallow the next argument.
    if (name == QStringLiteral("--log")) {
      options.log = true;
      continue;
    }
    if (!value) {
      if (i + 1 == arguments.size()) {
        error = QStringLiteral("値がありません: ") + name;
        return std::nullopt;
      }
      // The separate form "--name VALUE": advancing i keeps the value from being read as an option
      // in the next round.
      value = arguments[++i];
    }
    // Stays true for options that are not numeric; only a failed toInt() clears it.
    bool number = true;
    if (name == QStringLiteral("--plot")) {
      options.file = *value;
    } else if (name == QStringLiteral("--chart")) {
      options.chart = *value;
    } else if (name == QStringLiteral("--x")) {
      if (*value != QStringLiteral("T") && *value != QStringLiteral("1000/T")) {
        error = QStringLiteral("--x は T または 1000/T です: ") + *value;
        return std::nullopt;
      }
      options.x =
          *value == QStringLiteral("T") ? XAxisMode::Temperature : XAxisMode::InverseTemperature;
    } else if (name == QStringLiteral("--open")) {
      options.openPath = value->toStdString();
    } else if (name == QStringLiteral("--dED1")) {
      options.inputs.dED1 = value->toStdString();
    } else if (name == QStringLiteral("--ND1")) {
      options.inputs.ND1 = value->toStdString();
    } else if (name == QStringLiteral("--dEA1")) {
      options.inputs.dEA1 = value->toStdString();
    } else if (name == QStringLiteral("--NA1")) {
      options.inputs.NA1 = value->toStdString();
    } else if (name == QStringLiteral("--compare-ND1")) {
      options.compareND1 = value->split(QLatin1Char(','));
    } else if (name == QStringLiteral("--fit")) {
      options.fit = *value;
    } else if (name == QStringLiteral("--width")) {
      options.width = value->toInt(&number);
    } else if (name == QStringLiteral("--height")) {
      options.height = value->toInt(&number);
    } else {
      error = QStringLiteral("不明なオプションです: ") + name;
      return std::nullopt;
    }
    // Runs after every option that takes a value. The defaults of 800 and 600 pass, and any
    // earlier bad size has already returned, so a failure here belongs to the option just read and
    // *value is its text.
    if (!number || options.width < 16 || options.height < 16 || options.width > 20000 ||
        options.height > 20000) {
      error = QStringLiteral("--width と --height は 16 から 20000 までの整数です: ") + *value;
      return std::nullopt;
    }
  }
  // Checked once at the end, so the code below may treat any name other than "fermi" and "holes"
  // as electrons.
  if (options.chart != QStringLiteral("fermi") && options.chart != QStringLiteral("electrons") &&
      options.chart != QStringLiteral("holes")) {
    error = QStringLiteral("--chart は fermi, electrons, holes のどれかです: ") + options.chart;
    return std::nullopt;
  }
  return options;
}

// Returns a reference into `points`, which must outlive its use.
const SeriesPoints& ChosenSeries(const PlotPoints& points, const QString& chart) {
  if (chart == QStringLiteral("fermi")) return points.fermiLevel;
  if (chart == QStringLiteral("holes")) return points.holes;
  return points.electrons;
}

// Calculates a fresh table for one set of inputs. Overflows are written to standard error, so no
// message box interrupts a run without windows.
PlotPoints CalculatedPoints(const InputTexts& inputs) {
  ResultsTable table;
  CalculateTable(
      inputs, table, [] { std::fputs("exp: OVERFLOW error\n", stderr); }, GetDecimalSeparator());
  return ReadPlotPoints(table, GetDecimalSeparator());
}

void Plot(const PlotOptions& options) {
  PlotPoints points;
  if (options.openPath) {
    ResultsTable table;
    // A short read is only a warning: the message is printed and the chart is drawn from what the
    // table holds.
    if (const std::optional<ShortRead> shortRead =
            OpenResultFile(*options.openPath, table, GetDecimalSeparator())) {
      std::fprintf(stderr, "%s\n", ShortReadMessage(*options.openPath, *shortRead).c_str());
    }
    points = ReadPlotPoints(table, GetDecimalSeparator());
  } else {
    points = CalculatedPoints(options.inputs);
  }
  const bool fermi = options.chart == QStringLiteral("fermi");
  const ChartSettings settings = fermi                                      ? FermiLevelChart()
                                 : options.chart == QStringLiteral("holes") ? HoleChart()
                                                                            : ElectronChart();
  QCustomPlot chart;
  chart.resize(options.width, options.height);
  QCPCurve* current = SetUpChart(chart, settings);
  const QString quantity = fermi                                      ? QStringLiteral("EF")
                           : options.chart == QStringLiteral("holes") ? QStringLiteral("p")
                                                                      : QStringLiteral("n");
  ChartAnalysis analysis(chart, *current, quantity, settings.leftAxisPattern, !fermi);
  analysis.SetLogScale(options.log);
  analysis.SetXAxis(options.x);
  for (const QString& concentration : options.compareND1) {
    // A copy, so only the donor concentration differs from the main curve and the options stay
    // unchanged.
    InputTexts inputs = options.inputs;
    inputs.ND1 = concentration.trimmed().toStdString();
    // The temporary points live until the end of this statement, which keeps the reference from
    // ChosenSeries() valid throughout the call.
    analysis.SetCurrent(ChosenSeries(CalculatedPoints(inputs), options.chart));
    analysis.KeepAsOverlay(QStringLiteral("ND1 = %1").arg(concentration.trimmed()));
  }
  // Set after the comparison loop, which uses the current curve as its working place; earlier, the
  // last comparison would have replaced it.
  analysis.SetCurrent(ChosenSeries(points, options.chart));
  // The inputs describe the curve only if it was calculated from them, so a curve from an opened
  // file gets no ND1 name.
  if (!options.openPath) {
    analysis.SetCurrentName(
        QStringLiteral("ND1 = %1").arg(QString::fromStdString(options.inputs.ND1).trimmed()));
  }
  if (options.fit) {
    const QStringList fields = options.fit->split(QLatin1Char(':'));
    // `ok` carries through the chain: a wrong field count or a failed conversion skips the
    // remaining ones. "300:400:1.5" gives 300, 400 and 1.5.
    bool ok = fields.size() == 3;
    const double low = ok ? fields[0].toDouble(&ok) : 0;
    const double high = ok ? fields[1].toDouble(&ok) : 0;
    const double power = ok ? fields[2].toDouble(&ok) : 0;
    if (!ok) throw EInOutError("--fit は FROM:TO:A の形です: " + options.fit->toStdString());
    if (!analysis.FitBetween(low, high, power)) {
      throw EInOutError("--fit: 対数目盛の密度のグラフで 2 点以上を含む範囲を指定してください");
    }
  }
  // Lays out and draws the chart with its final curves, scales and fit before it is exported.
  chart.replot();
  SaveChartImage(chart, options.file, options.width, options.height, 1);
}

}  // namespace

// Matches the exact name or the "=" form, so an option that merely begins with "--plot" does not
// count. Nothing else is checked here.
bool IsPlotCommand(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    if (argument == QStringLiteral("--plot") || argument.startsWith(QStringLiteral("--plot=")))
      return true;
  }
  return false;
}

int RunPlotCommand(const QStringList& arguments) {
  QString error;
  const std::optional<PlotOptions> options = ParsePlotOptions(arguments, error);
  if (!options) {
    PrintError(error);
    return 2;
  }
  // Has to come before Plot(), where tables are read and calculated with the separator in force.
  ReadRegionalDecimalSeparator();
  try {
    Plot(*options);
  } catch (const Exception& failure) {
    PrintError(QString::fromStdString(ErrorBoxText(failure.ShownMessage())));
    return 1;
  }
  return 0;
}
