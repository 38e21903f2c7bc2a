#pragma once

#include <string>

// The decimal separator of the user's regional setting for the window: its symbol when it is one
// character, "." otherwise. The same resolver as carrier-sweep's, so that both programs read a
// setting alike (also one that is not installed, which Qt would take by its name).
std::string RegionalWindowSeparator();
