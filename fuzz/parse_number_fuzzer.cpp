// Any bytes given to ParseNumber either give a number or raise EConvertError, and every text
// FormatNumber writes reads back to the value it shows: formatting what was read gives the same
// text again. A text of the C library's decimal form reads into the extended format by integer
// arithmetic (the WebAssembly build's way) to the same bits as the C library's strtold.
//
// Input: the first byte picks the decimal separator, the rest is the text. The first eight
// bytes after it, where there are that many, are also taken as the bits of a double, so that
// FormatNumber meets every kind of double.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <locale.h>
#include <stdlib.h>

#include "base/exceptions.h"
#include "number_texts/extended_parse.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"

namespace {

void CheckReadsBack(long double value, std::string_view separator) {
  for (NumberPattern pattern : {NumberPattern::Whole, NumberPattern::FiveDecimals,
                                NumberPattern::Scientific, NumberPattern::UpToThreeDecimals}) {
    const std::string text = FormatNumber(pattern, value, separator);
    if (text == "NAN" || text == "INF" || text == "-INF") continue;
    long double readBack = 0;
    try {
      readBack = ParseNumber(text, separator);
    } catch (const EConvertError&) {
      std::abort();  // FormatNumber wrote a text ParseNumber does not read
    }
    if (FormatNumber(pattern, readBack, separator) != text) std::abort();
  }
}

// The integer reading against strtold, for a text wholly in the decimal form both read.
void CheckExtendedReading(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) return;
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  char* end = nullptr;
  const long double library = strtold_l(text.c_str(), &end, c);
  if (end != text.c_str() + text.size()) return;  // not all of it a number
  const long double ours = ExtendedFromDecimal(text);
  if (std::memcmp(&ours, &library, 10) != 0) std::abort();  // the x87 value's ten bytes
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kSeparators[] = {".", ",", "\xD9\xAB"};  // ".", ",", arabic "٫"
  const std::string_view separator = kSeparators[data[0] % 3];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  CheckExtendedReading(text);
  try {
    CheckReadsBack(ParseNumber(text, separator), separator);
  } catch (const EConvertError&) {
    // the one error ParseNumber may raise
  }

  if (text.size() >= sizeof(double)) {
    double value;
    std::memcpy(&value, text.data(), sizeof value);
    CheckReadsBack(value, separator);
  }
  return 0;
}
