#include <cstdio>
#include <string_view>

#include "base/version.h"
#include "ui/application.h"
#include "ui/startup.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so that it works without a display.
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    if (std::printf("carrier %s\n", kCarrierVersion) < 0 || std::fflush(stdout) != 0) {
      std::fputs("carrier: 版を出力できませんでした\n", stderr);
      return 1;
    }
    return 0;
  }
  CarrierApplication application(argc, argv);
  return RunCarrier(application);
}
