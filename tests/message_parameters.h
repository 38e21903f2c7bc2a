#pragma once

#include <set>
#include <string>

// The parameters a message text takes: the digits after each % (%1 ... %9). Both texts of a
// message kind must take the same ones.
inline std::set<char> MessageParameters(const std::string& text) {
  std::set<char> found;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found.insert(text[i + 1]);
  }
  return found;
}
