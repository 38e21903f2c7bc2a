#include "base/error_text.h"

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (text.empty()) return text;
  const auto last = static_cast<unsigned char>(text.back());
  // Any byte of a multi-byte UTF-8 character is 0x80 or above, so a Japanese character at the
  // end gets the "." as well.
  if (last > 0x2E) text += '.';
  return text;
}
