/*
 * Reduces the regional decimal separator to one the window can use.
 */
#include "ui/app/regional_setting.h"

#include "number_texts/decimal_separator.h"
#include "number_texts/regional_separator.h"

std::string RegionalWindowSeparator() { return UsableDecimalSeparator(RegionalDecimalSeparator()); }
