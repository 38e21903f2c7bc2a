#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/language.h"

// A kind of message of the core, in both languages: each text with %1 ... %9 where the
// message's parameters go (the order may differ between the languages). Each layer lists its
// kinds in a messages header of its own (carrier/carrier_messages.h, fit/fit_messages.h, ...).
struct MessageKind {
  const char* japanese;
  const char* english;

  const char* Text(Language language) const {
    return language == Language::English ? english : japanese;
  }
};

// A parameter longer than this many characters is quoted as its beginning and "…", so that a huge
// input (a 100 KB material name, a five-million-digit number) does not flood a message.
inline constexpr std::size_t kLongestQuote = 256;

// The byte length of the first `characters` UTF-8 characters of `text` (all of it if shorter).
std::size_t PrefixOfCharacters(std::string_view text, std::size_t characters);

// The message in the current language with its parameters put in, each cut after kLongestQuote
// characters. `firstParameterAt`, when given, receives the byte offset at which the first
// parameter begins (or npos); the parameters are then put in whole, for a caller that cuts the
// quote where it is shown.
std::string Say(const MessageKind& kind, std::initializer_list<std::string_view> parameters = {},
                std::size_t* firstParameterAt = nullptr);

// The same in a given language.
std::string SayIn(Language language, const MessageKind& kind,
                  std::initializer_list<std::string_view> parameters = {},
                  std::size_t* firstParameterAt = nullptr);
