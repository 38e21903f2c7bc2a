#pragma once

#include <string>
#include <string_view>
#include <vector>

// A measured curve: a density against temperature, from a Hall measurement say.
enum class MeasuredCarrier { Electrons, Holes };

struct MeasuredData {
  MeasuredCarrier carrier = MeasuredCarrier::Electrons;
  std::vector<double> T;        // K
  std::vector<double> density;  // cm^-3
  std::vector<double> sigma;    // relative standard uncertainty of each point; empty: equal
};

inline constexpr std::size_t kMostMeasuredRows = 100000;

// A relative uncertainty below this is not one a density is measured to, and lies below the
// model's own precision: the fit's chi2 would drown in it.
inline constexpr double kSmallestRelativeSigma = 1e-9;

// Reads a measured-data text. "#" lines are comments; an optional heading line names the columns
// in any order: the temperature T_K, or T_C in degrees Celsius; the density n_cm3 or p_cm3, or
// n_m3 or p_m3 per cubic metre; and optionally sigma_rel. Without a heading the columns are T
// [K], n [cm^-3] and, when there is a third, sigma_rel. Values are kept in K and cm^-3. The column
// separator is found from the first data line: a tab, else ";", else ",", else runs of spaces.
// Numbers take "." in a comma-separated file, else
// "." or `separator`. A row with T <= 0, a density <= 0 or not finite, sigma_rel below
// kSmallestRelativeSigma, a number that cannot be read, or the wrong number of columns throws
// EInvalidModel naming the file `name` and the line; so do a heading without T_K or a density, an
// empty text and more than kMostMeasuredRows rows.
// What is wrong with one measured point, quoting each number as its text gives it, or "": a
// temperature that is not positive or lies outside the model's range, a density that is not
// positive and finite, a relative uncertainty (when `sigma` is given) that is not positive or is
// below kSmallestRelativeSigma.
struct QuotedNumber {
  double value;
  std::string text;
};
std::string MeasuredPointProblem(const QuotedNumber& T, const QuotedNumber& density,
                                 const double* sigma, const std::string& sigmaText);

// The measured curve of numbers already read (the Python module's arrays), each point checked as
// a file's line is; `sigma` empty for equal weights. Throws EInvalidModel naming the point (from
// 0) for a bad point, and for lengths that differ, no point or more than kMostMeasuredRows.
MeasuredData MeasuredDataOf(MeasuredCarrier carrier, std::vector<double> T,
                            std::vector<double> density, std::vector<double> sigma);

MeasuredData ParseMeasuredData(const std::string& text, const std::string& name,
                               std::string_view separator);

// The same from a file, opened as the result file is: a regular file, read to a bound; "-" reads
// standard input.
MeasuredData ReadMeasuredData(const std::string& path, std::string_view separator);
