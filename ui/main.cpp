#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/message.h"
#include "base/version.h"
#include "carrier/gsl_error_handler.h"
#include "cli/language_option.h"
#include "ui/application.h"
#include "ui/plot_command.h"
#include "ui/plot_messages.h"
#include "ui/plot_options.h"
#include "ui/startup.h"
#include "ui/window_language.h"

namespace {

constexpr int kExitUsage = 2;

// The arguments without --lang and its value, to tell a request for the help or the version.
std::vector<std::string> WithoutLanguage(const std::vector<std::string>& arguments) {
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--lang") {
      ++i;
    } else if (arguments[i].rfind("--lang=", 0) != 0) {
      rest.push_back(arguments[i]);
    }
  }
  return rest;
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
  const std::vector<std::string> words(argv + 1, argv + argc);
  PlotOptions unread;
  const OptionTable table = PlotOptionTable(unread);
  // --lang, then CARRIER_LANG: the language of the help, the messages and the picture.
  if (const std::string error = ChooseLanguage(table, words); !error.empty()) {
    std::fprintf(stderr, "carrier: %s\n", error.c_str());
    return kExitUsage;
  }
  const std::optional<Language> asked =
      FindLanguage(FindOptionValue(table, words, "lang").value_or(""));
  // Answered before Qt starts, so that they work without a display.
  const std::vector<std::string> rest = WithoutLanguage(words);
  if (rest.size() == 1 && rest[0] == "--help") return PrintHelp();
  if (rest.size() == 1 && rest[0] == "--version") return PrintVersion();

  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const bool plot = IsPlotCommand(arguments);
  // A picture needs no display: without one, Qt's offscreen platform draws it.
  if (plot && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
      std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  UseGslWithoutAbort();
  // A picture's options are ours alone: Qt would read --style as its widget style.
  int qtArgc = plot ? 1 : argc;
  CarrierApplication application(qtArgc, argv);
  // A picture speaks as the command line asks; the window also remembers the menu's choice.
  const Language language = plot ? CurrentLanguage() : StartUpLanguage(asked);
  if (!UseLanguage(language)) {
    std::fprintf(stderr, "carrier: %s\n", Say(kTranslationMissing).c_str());
  }
  if (plot) return RunPlotCommand(arguments);
  return RunCarrier(application);
}
