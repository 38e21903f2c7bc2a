// One application object for all window tests, as the program has one.
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "carrier/gsl_error_handler.h"
#include "ui/app/window_language.h"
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
  // CARRIER_UI_TESTS=MainWindowTest runs that class alone (a function of it named on the
  // command line is unknown to the others).
  const char* only = std::getenv("CARRIER_UI_TESTS");
  const auto run = [only, argc, argv](const char* name, int (*tests)(int, char**)) {
    return only == nullptr || std::strcmp(only, name) == 0 ? tests(argc, argv) : 0;
  };
  const int status = run("MainWindowTest", RunMainWindowTests) |
                     run("ResultFileActionsTest", RunResultFileActionsTests) |
                     run("GraphWindowTest", RunGraphWindowTests) |
                     run("LanguageTest", RunLanguageTests) |
                     run("ApplicationTest", RunApplicationTests);
  std::filesystem::remove_all(configuration);
  return status;
}
