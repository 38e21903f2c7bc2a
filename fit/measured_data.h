#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fit/hall.h"

// A measured curve against temperature: a density, or the Hall coefficient of both carriers.
enum class MeasuredCarrier { Electrons, Holes };
enum class MeasuredQuantity { Density, HallCoefficient };

// Where a resistivity came from when the sample's figures made it: a bar's voltage, or van der
// Pauw's resistances.
enum class SampleResistivity { None, Bar, VanDerPauw };

struct MeasuredData {
  MeasuredCarrier carrier = MeasuredCarrier::Electrons;  // of a density
  MeasuredQuantity quantity = MeasuredQuantity::Density;
  std::vector<double> T;              // K
  std::vector<double> density;        // the values: cm^-3, or R_H in cm^3/C for Hall coefficients
  std::vector<double> sigma;          // relative standard uncertainty of each point; empty: equal
  std::vector<double> sigmaAbsolute;  // or the uncertainty in the values' unit; empty: none
  bool Hall() const { return quantity == MeasuredQuantity::HallCoefficient; }
  bool fromHallVoltage = false;  // the Hall coefficients came from a Hall voltage
  // The conductivity at each point [S/cm] where the data give it (as a resistivity, a
  // conductivity, a bar's voltage or van der Pauw's resistances), with its relative standard
  // uncertainty (empty: none given); empty without.
  std::vector<double> conductivity;
  std::vector<double> conductivitySigma;
  SampleResistivity resistivityFrom = SampleResistivity::None;
  // Hall coefficients with the conductivity: a fit of both with the mobilities.
  bool Joint() const { return Hall() && !conductivity.empty(); }
};

inline constexpr std::size_t kMostMeasuredRows = 100000;

// A relative uncertainty below this is not one a density is measured to, and lies below the
// model's own precision: the fit's chi2 would drown in it.
inline constexpr double kSmallestRelativeSigma = 1e-9;

// What is wrong with one measured point, quoting each number as its text gives it, or "": a
// temperature that is not positive or lies outside the model's range, a density that is not
// positive and finite, a relative uncertainty (when `sigma` is given) that is not positive or is
// below kSmallestRelativeSigma.
struct QuotedNumber {
  double value;
  std::string text;
};
// A Hall coefficient need only be finite (not 0 with a relative sigma).
std::string MeasuredPointProblem(const QuotedNumber& T, const QuotedNumber& density,
                                 const double* sigma, const std::string& sigmaText,
                                 MeasuredQuantity quantity = MeasuredQuantity::Density);

// The measured curve of numbers already read (the Python module's arrays), each point checked as
// a file's line is; `sigma` empty for equal weights. Throws EInvalidModel naming the point (from
// 0) for a bad point, and for lengths that differ, no point or more than kMostMeasuredRows.
MeasuredData MeasuredDataOf(MeasuredCarrier carrier, std::vector<double> T,
                            std::vector<double> density, std::vector<double> sigma,
                            MeasuredQuantity quantity = MeasuredQuantity::Density);

// Puts the conductivity [S/cm] of each point beside Hall data of numbers already read, with its
// relative standard uncertainty (empty: none). Throws EInvalidModel naming the point (from 0) for
// a conductivity that is not positive and finite or an uncertainty below kSmallestRelativeSigma,
// and for lengths that differ from the points' or data that are not Hall coefficients.
void AddConductivity(MeasuredData& data, std::vector<double> conductivity,
                     std::vector<double> relativeSigma);

// Reads a measured-data text. "#" lines are comments; an optional heading line names the columns
// in any order: the temperature T_K, or T_C in degrees Celsius; the value: a density n_cm3 or
// p_cm3 (or n_m3, p_m3 per cubic metre), or a Hall coefficient RH_cm3C or RH_m3C, or a Hall
// voltage VH_V or VH_mV (turned into R_H = V_H d / (I B) with `geometry`); and optionally
// sigma_rel, or sigma (the uncertainty in the value's unit). Without a heading the columns are T
// [K], n [cm^-3] and, when there is a third, sigma_rel. Values are kept in K, cm^-3 and cm^3/C.
// The column separator is found from the first data line: a tab, else ";", else ",", else runs
// of spaces. Numbers take "." in a comma-separated file, else "." or `separator`. A row with T <=
// 0, a density <= 0 or not finite, a Hall coefficient not finite, sigma_rel below
// kSmallestRelativeSigma, a number that cannot be read, or the wrong number of columns throws
// EInvalidModel naming the file `name` and the line; so do a heading without a temperature or a
// value, a Hall voltage without `geometry`, an empty text and more than kMostMeasuredRows rows.
// `assumedHeading`, names separated by spaces, reads the text by those columns, in place of its
// own heading line when it has one.
MeasuredData ParseMeasuredData(const std::string& text, const std::string& name,
                               std::string_view separator, const HallGeometry* geometry = nullptr,
                               std::string_view assumedHeading = {});

// What a text's first lines say of its columns: the names of its heading line (none when a data
// line comes first) and the number of fields of its first data line (0 without one).
struct MeasuredLayout {
  std::vector<std::string> heading;
  std::size_t columns = 0;
};
MeasuredLayout MeasuredLayoutOf(const std::string& text);
// Whether a heading names a temperature column and a value column this reader knows, units
// included (T_K or T_C; n_cm3, p_m3, RH_cm3C, VH_mV, ...).
bool NamesMeasuredColumns(const std::vector<std::string>& heading);
// Whether a heading's name is a Hall voltage's (VH_V, VH_mV), which needs the sample's geometry.
bool IsHallVoltageHeading(std::string_view name);

// The sample's figures a heading's columns need: a Hall voltage the current, the field and the
// thickness; a bar's voltage (Vsample_V) the current, the length, the width and the thickness;
// van der Pauw's resistances the thickness.
struct SampleFigures {
  bool current = false, field = false, thickness = false, length = false, width = false;
  bool Any() const { return current || field || thickness || length || width; }
};
SampleFigures SampleFiguresOf(const std::vector<std::string>& heading);

// A measured-data file's text, read as ReadMeasuredData reads it.
std::string ReadMeasuredText(const std::string& path);

// The same from a file, opened as the result file is: a regular file, read to a bound; "-" reads
// standard input.
MeasuredData ReadMeasuredData(const std::string& path, std::string_view separator,
                              const HallGeometry* geometry = nullptr);
