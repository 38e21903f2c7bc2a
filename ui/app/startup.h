#pragma once

class CarrierApplication;

// The start-up sequence and the event loop: the main window Form1 is created and shown, the
// graph window Form2 created hidden, and the events run until the main window is closed.
// An error outside every handler is shown in the error box. Returns the exit status, always 0.
int RunCarrier(CarrierApplication& application);
