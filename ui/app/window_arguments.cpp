/*
 * Walks the words once, left to right, and returns the text for the first one that is not
 * accepted, or an empty string. The tables hold bare names, so dashes and any "=value" are
 * stripped before a name is looked up.
 */
#include "ui/app/window_arguments.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "settings/settings_messages.h"
#include "plot/plot_messages.h"

namespace {

// Qt's own command-line options, as QGuiApplication and QApplication read them, with one dash or
// two.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "title",         "name",
    "style",           "stylesheet",         "qmljsdebugger"};
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "testability"};

bool Holds(const auto& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::string WindowArgumentsProblem(const std::vector<std::string>& arguments,
                                   const OptionTable& plotOptions) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view word = arguments[i];
    if (!word.starts_with('-') || word == "-" || word == "--") {
      return Say(kUnknownArgument, {word});
    }
    word.remove_prefix(word.starts_with("--") ? 2 : 1);
    const std::size_t equals = word.find('=');
    // Without "=", equals is npos and the whole word is the name: "style=fusion" gives "style",
    // "reverse" stays whole.
    const std::string_view name = word.substr(0, equals);
    if (Holds(kQtOptionsWithValue, name)) {
      // In "-style fusion" this skips "fusion", which the dash test would reject; a missing last
      // value simply ends the loop.
      if (equals == std::string_view::npos) ++i;  // its value is the next word
      continue;
    }
    // A flag with a value, such as "-reverse=1", falls through to the error below.
    if (Holds(kQtFlags, name) && equals == std::string_view::npos) continue;
    if ((name == "help" || name == "version") && equals == std::string_view::npos) continue;
    // The word is refused either way; plotOptions only selects the message.
    const bool plotOption = std::any_of(plotOptions.begin(), plotOptions.end(),
                                        [&](const CommandOption& o) { return o.name == name; });
    return Say(plotOption ? kPlotOptionWithoutPlot : kUnknownOption, {name});
  }
  return {};
}
