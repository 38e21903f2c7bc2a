#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/language.h"

// A kind of message of the core, in both languages: each text with %1 ... %9 where the
// message's parameters go (the order may differ between the languages). The kinds are listed in
// base/messages.h, the one table of the core's texts that both programs share.
struct MessageKind {
  const char* japanese;
  const char* english;

  const char* Text(Language language) const {
    return language == Language::English ? english : japanese;
  }
};

// The message in the current language with its parameters put in. `firstParameterAt`, when
// given, receives the byte offset at which the first parameter begins (or npos).
std::string Say(const MessageKind& kind, std::initializer_list<std::string_view> parameters = {},
                std::size_t* firstParameterAt = nullptr);

// The same in a given language.
std::string SayIn(Language language, const MessageKind& kind,
                  std::initializer_list<std::string_view> parameters = {},
                  std::size_t* firstParameterAt = nullptr);
