#pragma once

#include <exception>
#include <string>

// The errors an action can end with. Each carries the message the error box shows.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// A text that is not a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  static EConvertError NotAFloat(const std::string& text);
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
