#pragma once

#include <string>

// The decimal symbol of a regional setting named as in LC_ALL, LC_NUMERIC or LANG: the first
// of the three that is set and not empty counts. "." where none is set, the setting is not
// installed, or its symbol is not exactly one character. The C library's answer, which every
// program here takes: a setting that is not installed is not in force, whatever its name says.
std::string RegionalDecimalSeparator(const char* lcAll, const char* lcNumeric, const char* lang);

// The same for this process's environment.
std::string RegionalDecimalSeparator();
