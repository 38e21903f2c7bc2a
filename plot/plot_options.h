#pragma once

#include <optional>
#include <string>
#include <vector>

#include "carrier/model_scan.h"
#include "chart_data/chart_kinds.h"
#include "settings/calculation_options.h"
#include "settings/fit_options.h"
#include "settings/scan_options.h"

// A side of the picture: pixels, or a printed length in millimetres (given in mm, cm or in).
struct PictureLength {
  double value = 0;
  bool millimetres = false;
  bool given = false;
};

// What carrier --plot is asked for: the calculation's options (every model option carrier-sweep
// takes), the chart and the picture. Read without Qt, so that --help needs no display. With
// --scan the chart is fermi or densities (the default) against the scanned value; --temperature
// is the scan's or --chart distribution's temperature.
struct PlotOptions : CalculationOptions, FitOptions, ScanOptions {
  std::string file;
  const ChartKindInfo* chart = &ChartKindOf(ChartKind::Electrons);
  bool chartGiven = false;
  bool log = false;
  bool temperatureAxis = false;  // --x T
  std::optional<std::string> openPath;
  std::optional<std::string> defectsPath;  // --defects: the formation-energy diagram's system
  std::optional<std::string> compareND1;   // a list, read once the separator is known
  std::optional<std::string> fit;          // FROM:TO:A, likewise
  PictureLength width{800};
  PictureLength height{600};
  std::optional<int> dotsPerInch;  // --dpi
  bool publication = false;        // --style publication
  bool help = false;
};

// carrier's options, writing into `options`.
OptionTable PlotOptionTable(PlotOptions& options);

// Reads the arguments by PlotOptionTable; a usage error's text, or "".
std::string ParsePlotOptions(const std::vector<std::string>& arguments, PlotOptions& options);

// carrier --help: the usage with every option of the table, ending in a line break.
std::string PlotUsageText();

// The list, the fit and the scan of the options, read with the separator in force. A malformed
// value, or more concentrations than can be drawn beside the table's curve, is a usage error: its
// text is returned in `error`.
struct PlotNumbers {
  std::vector<std::string> compareND1;
  std::optional<double> fitFrom, fitTo, fitPower;
  std::optional<ScanRange> scan;
};
PlotNumbers ReadPlotNumbers(const PlotOptions& options, std::string_view separator,
                            std::string& error);

// How many curves can be kept beside the table's own.
inline constexpr std::size_t kMostComparedCurves = 8;
