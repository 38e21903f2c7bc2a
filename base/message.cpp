/*
 * Builds a message by copying the text of its kind and replacing each %1 ... %9 with the matching
 * parameter. Say picks the current language and hands over to SayIn, which does the work and uses
 * PrefixOfCharacters to cut long parameters between characters. Whether the caller asks for the
 * offset of the first parameter also decides whether parameters are cut at all.
 */
#include "base/message.h"

#include <vector>

// Each round takes one byte of any kind and then the continuation bytes after it. For "aéb", where
// é has two bytes, 1 character gives 1, 2 give 3, and 5 give 4, the whole length. Malformed UTF-8
// cannot push the result past text.size(), as both loops check the bound.
std::size_t PrefixOfCharacters(std::string_view text, std::size_t characters) {
  std::size_t position = 0;
  for (std::size_t count = 0; position < text.size() && count < characters; ++count) {
    ++position;
    // UTF-8 continuation bytes have the form 10xxxxxx, which is what the mask 0xC0 and the value
    // 0x80 test. The cast keeps the byte from being negative where char is signed.
    while (position < text.size() && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80) {
      ++position;
    }
  }
  return position;
}

std::string SayIn(Language language, const MessageKind& kind,
                  std::initializer_list<std::string_view> parameters,
                  std::size_t* firstParameterAt) {
  // An initializer_list cannot be indexed, hence the vector. It copies views and not characters,
  // so the callers' strings must live until the call returns, as temporaries in the call
  // expression do.
  const std::vector<std::string_view> values(parameters);
  const std::string_view text = kind.Text(language);
  // Set before the scan so that the caller sees npos, and not an old value, when the text has no
  // %1 or no parameter was given.
  if (firstParameterAt != nullptr) *firstParameterAt = std::string::npos;
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The '\0' stands in for the character after the last one, so a "%" at the very end is copied
    // as it is and nothing is read past the text.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // Only one digit is read, so "%12" is parameter 1 followed by "2". A number with no matching
    // parameter stays in the message as written: with two parameters, "%3" is copied literally.
    // Only the kind's own text is scanned, so a "%2" inside a parameter is not replaced in turn.
    if (text[i] == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < values.size()) {
      // Taken before the value is appended, so it is the byte where the value will begin: 1 for
      // "'%1' is not a floating-point number". If a text held %1 twice, the later position would
      // remain.
      if (next == '1' && firstParameterAt != nullptr) *firstParameterAt = result.size();
      const std::string_view value = values[static_cast<std::size_t>(next - '1')];
      // The pointer switches off the cut for all the parameters, not just the first, so a caller
      // that passes it has to limit the length itself when showing the message.
      const std::size_t shown =
          firstParameterAt != nullptr ? value.size() : PrefixOfCharacters(value, kLongestQuote);
      result += value.substr(0, shown);
      if (shown < value.size()) result += "…";
      // Steps over the digit; the loop's own increment steps over the "%".
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

// The language is read once per call, so a switch made meanwhile by another thread cannot mix two
// languages in one message.
std::string Say(const MessageKind& kind, std::initializer_list<std::string_view> parameters,
                std::size_t* firstParameterAt) {
  return SayIn(CurrentLanguage(), kind, parameters, firstParameterAt);
}
