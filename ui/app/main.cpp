#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/version.h"
#include "carrier/gsl_error_handler.h"
#include "settings/language_option.h"
#include "ui/app/window_language.h"
#include "plot/plot_command.h"
#include "plot/plot_messages.h"
#include "plot/plot_options.h"
#include "ui/app/application.h"
#include "ui/app/startup.h"
#include "ui/app/window_arguments.h"

namespace {

constexpr int kExitUsage = 2;

// The arguments split into the --lang options with their values and the rest. The language is
// read from the first alone, so that Qt's own options before it (-style, -platform) do not hide
// it; the rest tells a request for the help or the version.
struct SplitArguments {
  std::vector<std::string> language;
  std::vector<std::string> rest;
};

SplitArguments SplitLanguage(const std::vector<std::string>& arguments) {
  SplitArguments split;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--lang") {
      split.language.push_back(word);
      if (i + 1 < arguments.size()) split.language.push_back(arguments[++i]);
    } else if (word.starts_with("--lang=")) {
      split.language.push_back(word);
    } else {
      split.rest.push_back(word);
    }
  }
  return split;
}

bool Unset(const char* variable) {
  const char* value = std::getenv(variable);
  return value == nullptr || *value == '\0';
}

int PrintHelp() {
  if (std::fputs(PlotUsageText().c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "carrier: %s\n", Say(kUsageNotWritten).c_str());
    return 1;
  }
  return 0;
}

int PrintVersion() {
  if (std::printf("carrier %s\n", kCarrierVersion) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "carrier: %s\n", Say(kVersionNotWritten).c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const SplitArguments words = SplitLanguage({argv + 1, argv + argc});
  // Only --lang is read here; the table of every option is made when there are others to name.
  const OptionTable table = {LanguageOption()};
  // --lang, then CARRIER_LANG: the language of the help, the messages and the picture.
  if (const std::string error = ChooseLanguage(table, words.language); !error.empty()) {
    std::fprintf(stderr, "carrier: %s\n", error.c_str());
    return kExitUsage;
  }
  const std::optional<Language> asked =
      FindLanguage(FindOptionValue(table, words.language, "lang").value_or(""));
  // Answered before Qt starts, so that they work without a display.
  const std::vector<std::string>& rest = words.rest;
  if (rest.size() == 1 && rest[0] == "--help") return PrintHelp();
  if (rest.size() == 1 && rest[0] == "--version") return PrintVersion();

  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const bool plot = IsPlotCommand(arguments);
  if (!plot) {
    PlotOptions unread;
    if (const std::string error =
            rest.empty() ? std::string() : WindowArgumentsProblem(rest, PlotOptionTable(unread));
        !error.empty()) {
      std::fprintf(stderr, "carrier: %s\n", error.c_str());
      return kExitUsage;
    }
  }
  // A picture needs no display: without one, Qt's offscreen platform draws it (a variable set
  // to nothing names no display or platform either).
  if (plot && Unset("DISPLAY") && Unset("WAYLAND_DISPLAY") && Unset("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  UseGslWithoutAbort();
  // A picture's options are ours alone: Qt would read --style as its widget style.
  int qtArgc = plot ? 1 : argc;
  CarrierApplication application(qtArgc, argv);
  // Japanese, Qt's dialogs too, whatever the desktop's language, unless English is asked for: a
  // picture speaks as the command line asks; the window also remembers the menu's choice.
  const Language language = plot ? CurrentLanguage() : StartUpLanguage(asked);
  if (!UseLanguage(language)) {
    std::fprintf(stderr, "carrier: %s\n", Say(kTranslationMissing).c_str());
  }
  if (plot) return RunPlotCommand(arguments);
  return RunCarrier(application);
}
