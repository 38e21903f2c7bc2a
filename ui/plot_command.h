#pragma once

#include <QStringList>

// carrier --plot FILE.{png,svg,pdf}: one chart of the graph window drawn into a picture file
// without showing a window, for scripts and reports.
//   --chart fermi|electrons|holes   (default electrons)
//   --log                            logarithmic density axis
//   --x T|1000/T                     the bottom axis (default 1000/T)
//   --open RESULTFILE | --dED1 TEXT --ND1 TEXT --dEA1 TEXT --NA1 TEXT
//   --compare-ND1 A,B,...            curves for these donor concentrations kept beside the table's
//   --fit FROM:TO:A                  the activation energy over FROM..TO K, prefactor T^A (log
//   only)
//   --width PX --height PX           (default 800 x 600)
// Returns the exit status: 0, 1 for an error (printed on standard error), 2 for a usage error.
int RunPlotCommand(const QStringList& arguments);

// Whether the arguments ask for a picture rather than the windows.
bool IsPlotCommand(const QStringList& arguments);
