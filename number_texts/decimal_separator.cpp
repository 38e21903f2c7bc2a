#include "number_texts/decimal_separator.h"

#include <algorithm>
#include <array>

namespace {

// The length of the UTF-8 sequence a lead byte opens, or 0 for a byte that cannot lead one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

bool IsSingleCharacter(std::string_view text) {
  if (text.empty()) return false;
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = SequenceLength(lead);
  if (length == 0 || length != text.size()) return false;
  const bool continuation = std::all_of(text.begin() + 1, text.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
  });
  if (!continuation) return false;
  if (length < 3) return true;
  // The second byte rules out the overlong forms (E0 80..9F, F0 80..8F), the surrogates
  // (ED A0..BF) and the code points above U+10FFFF (F4 90..BF).
  const auto second = static_cast<unsigned char>(text[1]);
  if (lead == 0xE0) return second >= 0xA0;
  if (lead == 0xED) return second <= 0x9F;
  if (lead == 0xF0) return second >= 0x90;
  if (lead == 0xF4) return second <= 0x8F;
  return true;
}

char32_t CodePointOf(std::string_view text) {
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code = static_cast<unsigned char>(text[0]) & kLeadMask[text.size()];
  for (std::size_t i = 1; i < text.size(); ++i) {
    code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
  }
  return code;
}

std::string UsableDecimalSeparator(std::string_view character) {
  return std::string(IsSingleCharacter(character) ? character : ".");
}
