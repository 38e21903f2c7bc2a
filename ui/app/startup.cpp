/*
 * Creates the two windows and runs the event loop inside RunAction, while the window pointers live
 * outside it, so the windows still exist when it returns.
 */
#include "ui/app/startup.h"

#include <memory>

#include "ui/app/application.h"
#include "ui/graph_window/Unit2.h"
#include "ui/main_window/Unit1.h"

int RunCarrier(CarrierApplication& application) {
  std::unique_ptr<TForm1> mainWindow;
  std::unique_ptr<TForm2> graphWindow;
  RunAction([&] {
    mainWindow = std::make_unique<TForm1>();
    Form1 = mainWindow.get();
    mainWindow->show();
    graphWindow = std::make_unique<TForm2>();
    Form2 = graphWindow.get();
    mainWindow->SetGraphWindow(graphWindow.get());
    application.exec();
  });
  // The globals are cleared before the unique_ptrs destroy the windows on return, graph window
  // first.
  Form2 = nullptr;
  Form1 = nullptr;
  return 0;
}
