#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "carrier/calculation_request.h"
#include "carrier/model_scan.h"
#include "defects/defect_solver.h"
#include "fit/parameter_fit.h"
#include "outputs/defect_report.h"
#include "outputs/hall_report.h"

// One output format of carrier-sweep, described once: its --format name, what its help says
// beside the name (or nothing), and how it writes a temperature sweep, a scan, a fit, a
// defect system and Hall data analysed point by point. Adding a
// format is its entry in output_formats.cpp with its writers.
struct OutputFormat {
  std::string_view name;
  std::string (*note)();  // nothing, or what the help says in parentheses
  std::string (*sweep)(const CalculationResult& result, std::string_view separator);
  std::string (*scan)(const CarrierModel& model, const ScanRange& range,
                      const std::vector<ScanRow>& rows, std::string_view separator);
  std::string (*fit)(const FitResult& result, bool hall, std::string_view separator);
  std::string (*defects)(const DefectSystem& system, const DefectRows& rows,
                         std::string_view separator);
  std::string (*hallAnalysis)(const HallAnalysis& analysis, std::string_view separator);
};

// Every format; the first (table) is the default.
std::span<const OutputFormat> OutputFormats();
const OutputFormat& DefaultOutputFormat();
const OutputFormat* FindOutputFormat(std::string_view name);

// The formats as --format's help lists them: "table, csv (T_K,EF_eV,...), json".
std::string OutputFormatList();
// Their names alone: "table, csv, json".
std::string OutputFormatNames();
