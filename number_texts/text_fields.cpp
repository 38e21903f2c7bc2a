/*
 * Splits a text at its colons; what follows the last colon is always a field, so an empty text
 * gives one empty field and "5:" gives two.
 */
#include "number_texts/text_fields.h"

std::vector<std::string> ColonFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1) {
    fields.push_back(text.substr(start, colon - start));
  }
  fields.push_back(text.substr(start));
  return fields;
}
