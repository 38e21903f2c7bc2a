#include "ui/app/regional_setting.h"

#include "results/decimal_separator.h"
#include "results/regional_separator.h"

// The same resolver as carrier-sweep's, so that both programs read a setting alike (also one
// that is not installed, which Qt would take by its name).
void ReadRegionalDecimalSeparator() { SetDecimalSeparator(RegionalDecimalSeparator()); }
