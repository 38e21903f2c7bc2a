#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/version.h"
#include "carrier/gsl_error_handler.h"
#include "ui/application.h"
#include "ui/plot_command.h"
#include "ui/plot_options.h"
#include "ui/startup.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so that they work without a display.
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    if (std::fputs(PlotUsageText().c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
      std::fputs("carrier: 使い方を出力できませんでした\n", stderr);
      return 1;
    }
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    if (std::printf("carrier %s\n", kCarrierVersion) < 0 || std::fflush(stdout) != 0) {
      std::fputs("carrier: 版を出力できませんでした\n", stderr);
      return 1;
    }
    return 0;
  }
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
  if (plot) return RunPlotCommand(arguments);
  return RunCarrier(application);
}
