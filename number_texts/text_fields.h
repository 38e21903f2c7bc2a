#pragma once

#include <string>
#include <vector>

// The ":"-separated fields of a text, empty ones kept: "10:1000:10" gives three.
std::vector<std::string> ColonFields(const std::string& text);
