// One application object for all window tests, as the program has one.
#include <stdlib.h>

#include <filesystem>

#include "carrier/gsl_error_handler.h"
#include "figures/window_language.h"
#include "ui/app/application.h"

int RunMainWindowTests(int argc, char** argv);
int RunApplicationTests(int argc, char** argv);
int RunResultFileActionsTests(int argc, char** argv);
int RunGraphWindowTests(int argc, char** argv);
int RunLanguageTests(int argc, char** argv);

int main(int argc, char** argv) {
  // The settings the tests write (the user's materials) go to a folder of their own.
  char configuration[] = "/tmp/carrier_ui_tests_XXXXXX";
  if (::mkdtemp(configuration) == nullptr) return 1;
  ::setenv("XDG_CONFIG_HOME", configuration, 1);
  UseGslWithoutAbort();
  CarrierApplication application(argc, argv);
  UseLanguage(CurrentLanguage());  // Japanese, with Qt's own texts, as the program starts
  const int status = RunMainWindowTests(argc, argv) | RunResultFileActionsTests(argc, argv) |
                     RunGraphWindowTests(argc, argv) | RunLanguageTests(argc, argv) |
                     RunApplicationTests(argc, argv);
  std::filesystem::remove_all(configuration);
  return status;
}
