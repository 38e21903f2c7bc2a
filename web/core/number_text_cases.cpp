// The number texts of a list of inputs, one line of outputs for each: the four table patterns
// of the extended value read and of its double, the extended value's first 26 digits, the
// double's shortest text, the result file's number and the general form with 6 digits. The same
// file builds natively and in WebAssembly; the package's tests hold the two outputs against each
// other.

#include <cstdio>
#include <string>

#include "base/exceptions.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"
#include "number_texts/result_file.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/bind.h>
#else
#include <iostream>
#include <iterator>
#endif

namespace {

std::string LineOf(const std::string& input) {
  std::string line = input;
  const auto field = [&line](const std::string& text) { line.append(1, '\t').append(text); };
  try {
    const long double value = ParseNumber(input, ".");
    const double narrowed = ParseDouble(input, ".");
    for (NumberPattern pattern : {NumberPattern::Whole, NumberPattern::FiveDecimals,
                                  NumberPattern::Scientific, NumberPattern::UpToThreeDecimals}) {
      field(FormatNumber(pattern, value, "."));
      field(FormatNumber(pattern, narrowed, "."));
    }
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.25Le", value);  // exact for every extended value
    field(exact);
    field(ShortestText(narrowed));
    field(ResultFileNumber(narrowed));
    field(SignificantText(narrowed, 6, ","));
  } catch (const Exception&) {
    field("error");
  }
  return line;
}

}  // namespace

// Each input line's outputs.
std::string NumberTextCases(const std::string& inputs) {
  std::string outputs;
  std::size_t start = 0;
  while (start < inputs.size()) {
    std::size_t end = inputs.find('\n', start);
    if (end == std::string::npos) end = inputs.size();
    outputs += LineOf(inputs.substr(start, end - start)) + "\n";
    start = end + 1;
  }
  return outputs;
}

#ifdef __EMSCRIPTEN__
EMSCRIPTEN_BINDINGS(number_texts) { emscripten::function("numberTextCases", &NumberTextCases); }
#else
int main() {
  const std::string inputs(std::istreambuf_iterator<char>(std::cin), {});
  std::cout << NumberTextCases(inputs);
}
#endif
