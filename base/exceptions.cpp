/*
 * Words the errors when they are constructed and shortens a long quote only when the message is
 * shown. NotAFloat has Say put the text in whole and report where it begins. It stores that byte
 * range with the message, and ShownMessage later uses the range to cut the quote and nothing
 * around it. Since the wording is fixed at construction, a later change of language does not alter
 * an error already made.
 */
#include "base/exceptions.h"

#include <string_view>

#include "base/messages.h"

std::string Exception::ShownMessage() const {
  // The range is in bytes and must lie inside message_, because substr throws when the start is
  // past the end. A message made without a quote has the range 0, 0, which gives an empty view.
  const std::string_view quote = std::string_view(message_).substr(quoteBegin_, quoteLength_);
  // The limit counts characters but `shown` is a byte length, so the cut cannot split a
  // well-formed UTF-8 character.
  const std::size_t shown = PrefixOfCharacters(quote, kShownQuoteLength);
  // An empty quote gives 0 == 0 here, so a message that quotes nothing comes back whole, however
  // long it is.
  if (shown == quote.size()) return message_;
  // With a quote of 300 ASCII characters starting at byte 1, this keeps byte 0, the next 256 bytes
  // and "…", then goes on from byte 301, just after the quote.
  return message_.substr(0, quoteBegin_) + std::string(quote.substr(0, shown)) + "…" +
         message_.substr(quoteBegin_ + quoteLength_);
}

EConvertError EConvertError::NotAFloat(const std::string& text) {
  std::size_t quoteAt = 0;
  // Passing &quoteAt does more than fetch the offset: it also stops Say from cutting the text.
  // Without it a long text would already be shortened in Message(), and text.size() would no
  // longer be the length of the quote.
  std::string message = Say(kNotAFloat, {text}, &quoteAt);
  // npos means the wording had no %1, so there is no quote to mark. Storing npos as the start
  // would make substr in ShownMessage throw.
  if (quoteAt == std::string::npos) return EConvertError(std::move(message), 0, 0);
  return EConvertError(std::move(message), quoteAt, text.size());
}

// Say runs in the constructor, so the message takes the language that is current when the error is
// thrown. The same holds for the two constructors below.
EZeroDivide::EZeroDivide() : Exception(Say(kZeroDivide)) {}

EOverflow::EOverflow() : Exception(Say(kOverflow)) {}

EInvalidOp::EInvalidOp() : Exception(Say(kInvalidOperation)) {}
