#pragma once

#include <exception>
#include <string>

#include "base/message.h"

// The errors an action can end with. Each carries the message the error box shows.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

  // The message as a box or an error line shows it: a text the message quotes is cut after
  // kShownQuoteLength characters and followed by "…", so that a huge input does not flood the
  // screen. Message() itself stays whole.
  std::string ShownMessage() const;
  static constexpr std::size_t kShownQuoteLength = kLongestQuote;

 protected:
  // A message that quotes the `quoteLength` bytes starting at byte `quoteBegin`.
  Exception(std::string message, std::size_t quoteBegin, std::size_t quoteLength)
      : message_(std::move(message)), quoteBegin_(quoteBegin), quoteLength_(quoteLength) {}

 private:
  std::string message_;
  std::size_t quoteBegin_ = 0;
  std::size_t quoteLength_ = 0;
};

// A text that is not a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  static EConvertError NotAFloat(const std::string& text);

 private:
  EConvertError(std::string message, std::size_t quoteBegin, std::size_t quoteLength)
      : Exception(std::move(message), quoteBegin, quoteLength) {}
};

// A floating-point division by zero.
class EZeroDivide : public Exception {
 public:
  EZeroDivide();
};

// A floating-point result too large for the format that receives it.
class EOverflow : public Exception {
 public:
  EOverflow();
};

// A file that could not be opened, read or written.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};

// An invalid floating-point operation (infinity minus infinity, zero times infinity, ...).
class EInvalidOp : public Exception {
 public:
  EInvalidOp();
};

// A model the calculation cannot run: a value out of its range, or an unknown name. The message
// names the value.
class EInvalidModel : public Exception {
 public:
  using Exception::Exception;
};

// A text not of the form its field takes (an excited state "G1:DE1", a further species "DE:N[:G]",
// a scan "NAME=KIND:FROM:TO:COUNT", a mobility ratio "lin:B0:B1", a line of a temperature list):
// its own kind beside a value out of its range, handled as EInvalidModel where a caller does not
// tell them apart. The message names the text.
class ETextForm : public EInvalidModel {
 public:
  using EInvalidModel::EInvalidModel;
};

// A value typed for something other than the model that is out of its range (a chart's axis
// limit). The message names the value.
class EInvalidInput : public Exception {
 public:
  using Exception::Exception;
};

// Memory that could not be had for a piece of work (a fit's workspace).
class EOutOfMemory : public Exception {
 public:
  using Exception::Exception;
};

// A command line that asks for something it cannot mean, found only once the work has begun (a
// fit range that holds no point): a usage error, exit status 2.
class EUsageError : public Exception {
 public:
  using Exception::Exception;
};
