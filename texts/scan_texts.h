#pragma once

#include <string>
#include <string_view>

#include "carrier/model_scan.h"

// Reads "NAME=lin:FROM:TO:COUNT" or "NAME=log:FROM:TO:COUNT" with `separator`. Throws
// EInvalidModel for another form, an unknown name, and what CheckedScanRange refuses;
// EConvertError for a number that cannot be read.
ScanRange ReadScanRange(const std::string& text, std::string_view separator);
