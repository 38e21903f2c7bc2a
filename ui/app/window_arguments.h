#pragma once

#include <string>
#include <vector>

#include "settings/option_table.h"

// The window takes no arguments of its own beyond --lang: Qt's options (-style fusion,
// --platform offscreen, -reverse, ...) go to Qt, and anything else is a usage error, found before
// Qt starts so that it is reported also without a display. --help and --version pass (main
// answers them). `arguments` are the words after the program's name without --lang and its
// value; `plotOptions` names the options that only --plot takes. Returns the error's text, or "".
std::string WindowArgumentsProblem(const std::vector<std::string>& arguments,
                                   const OptionTable& plotOptions);
