// One application object for all window tests, as the program has one.
#include "carrier/gsl_error_handler.h"
#include "ui/application.h"

int RunMainWindowTests(int argc, char** argv);
int RunApplicationTests(int argc, char** argv);
int RunResultFileActionsTests(int argc, char** argv);
int RunGraphWindowTests(int argc, char** argv);

int main(int argc, char** argv) {
  UseGslWithoutAbort();
  CarrierApplication application(argc, argv);
  return RunMainWindowTests(argc, argv) | RunResultFileActionsTests(argc, argv) |
         RunGraphWindowTests(argc, argv) | RunApplicationTests(argc, argv);
}
