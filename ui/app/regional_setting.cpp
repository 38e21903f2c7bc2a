/*
 * Passes the regional setting's separator through the check for usable ones.
 */
#include "ui/app/regional_setting.h"

#include "results/decimal_separator.h"
#include "results/regional_separator.h"

std::string RegionalWindowSeparator() { return UsableDecimalSeparator(RegionalDecimalSeparator()); }
