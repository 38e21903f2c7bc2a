#include "base/exceptions.h"

#include <string_view>

#include "base/messages.h"

namespace {

// The byte length of the first `characters` UTF-8 characters of `text` (all of it if shorter).
std::size_t PrefixOfCharacters(std::string_view text, std::size_t characters) {
  std::size_t position = 0;
  for (std::size_t count = 0; position < text.size() && count < characters; ++count) {
    ++position;
    while (position < text.size() && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80) {
      ++position;
    }
  }
  return position;
}

}  // namespace

std::string Exception::ShownMessage() const {
  const std::string_view quote = std::string_view(message_).substr(quoteBegin_, quoteLength_);
  const std::size_t shown = PrefixOfCharacters(quote, kShownQuoteLength);
  if (shown == quote.size()) return message_;
  return message_.substr(0, quoteBegin_) + std::string(quote.substr(0, shown)) + "…" +
         message_.substr(quoteBegin_ + quoteLength_);
}

EConvertError EConvertError::NotAFloat(const std::string& text) {
  std::size_t quoteAt = 0;
  std::string message = Say(kNotAFloat, {text}, &quoteAt);
  if (quoteAt == std::string::npos) return EConvertError(std::move(message), 0, 0);
  return EConvertError(std::move(message), quoteAt, text.size());
}

EZeroDivide::EZeroDivide() : Exception(Say(kZeroDivide)) {}

EOverflow::EOverflow() : Exception(Say(kOverflow)) {}

EInvalidOp::EInvalidOp() : Exception(Say(kInvalidOperation)) {}
