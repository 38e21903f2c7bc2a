#include "ui/application.h"
#include "ui/startup.h"

int main(int argc, char** argv) {
  CarrierApplication application(argc, argv);
  return RunCarrier(application);
}
