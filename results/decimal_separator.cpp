/*
 * Keeps one separator for the whole program in a function-local static, which the setter
 * overwrites after checking the UTF-8 form and the getter exposes as a view.
 */
#include "results/decimal_separator.h"

#include <algorithm>
#include <array>

namespace {

struct Separator {
  std::array<char, 4> bytes{'.'};
  std::size_t size = 1;
};

Separator& CurrentSeparator() {
  static Separator separator;
  return separator;
}

// The length of the UTF-8 sequence a lead byte opens, or 0 for a byte that cannot lead one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only open overlong forms of ASCII characters, so two-byte leads begin at
  // 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::string_view GetDecimalSeparator() {
  const Separator& separator = CurrentSeparator();
  // The view points into the static, so a later SetDecimalSeparator changes the bytes under it.
  return {separator.bytes.data(), separator.size};
}

bool IsSingleCharacter(std::string_view text) {
  if (text.empty()) return false;
  const std::size_t length = SequenceLength(static_cast<unsigned char>(text[0]));
  if (length == 0 || length != text.size()) return false;
  return std::all_of(text.begin() + 1, text.end(),
                     [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; });
}

bool SetDecimalSeparator(std::string_view character) {
  Separator& separator = CurrentSeparator();
  const bool taken = IsSingleCharacter(character);
  if (!taken) character = ".";
  // An accepted character has at most four bytes, so it fits the array.
  std::copy(character.begin(), character.end(), separator.bytes.begin());
  separator.size = character.size();
  return taken;
}
