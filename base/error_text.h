#pragma once

#include <string>
#include <string_view>

// The text the error box shows for an error message: "." is added unless the message is empty
// or already ends in a single-byte character at or below "." (such as ".", "!", "'", ")", "-"
// or a space). A message ending in a letter, a digit or any multi-byte character gets the ".".
std::string ErrorBoxText(std::string_view message);
