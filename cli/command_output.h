#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "base/message.h"

// How carrier-sweep's commands end: `make` makes the text to print; an error of the core it
// throws goes to `err` as the message box would say it (status 1, nothing on `out`); else the
// text goes to `out`, or `cannotPrint` to `err` (status 1) when it cannot be written. Returns
// the status.
int PrintMadeText(const std::function<std::string()>& make, const MessageKind& cannotPrint,
                  std::ostream& out, std::ostream& err);
