/*
 * Splits a scan's text at its first "=" into a parameter name and four colon fields, reads the
 * last three as numbers and leaves the checks of the range itself to CheckedScanRange.
 */
#include "texts/scan_texts.h"

#include <optional>
#include <vector>

#include "base/exceptions.h"
#include "number_texts/number_parse.h"
#include "number_texts/text_fields.h"
#include "texts/texts_messages.h"

ScanRange ReadScanRange(const std::string& text, std::string_view separator) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) throw ETextForm(Say(kScanForm2, {text}));
  const std::optional<ModelParameter> parameter = FindModelParameter(text.substr(0, equals));
  if (!parameter) throw EInvalidModel(Say(kUnknownScanParameter, {text.substr(0, equals)}));
  const std::vector<std::string> fields = ColonFields(text.substr(equals + 1));
  // "NAME=log:1:100:3" has the fields log, 1, 100 and 3; a missing or extra one is refused before
  // the indexing below.
  if (fields.size() != 4 || (fields[0] != "lin" && fields[0] != "log")) {
    throw ETextForm(Say(kScanForm2, {text}));
  }
  const double from = ParseDouble(fields[1], separator);
  const double to = ParseDouble(fields[2], separator);
  const double count = ParseDouble(fields[3], separator);
  return CheckedScanRange(*parameter, fields[0] == "log", from, to, count, text, fields[3]);
}
