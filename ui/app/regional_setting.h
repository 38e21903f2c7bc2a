#pragma once

// Takes the decimal symbol of the user's regional setting as the process's decimal separator:
// the symbol when it is one character, "." otherwise.
void ReadRegionalDecimalSeparator();
