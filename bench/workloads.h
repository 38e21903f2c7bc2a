#pragma once

// The core's benchmarked work, one call each: core_bench times them (Google Benchmark) and
// instruction_counts counts their instructions under callgrind. Inputs are prepared on first use,
// outside the work.

namespace workloads {

// GSL's abort-on-error handler off, and every input prepared, as before the first measurement.
void Prepare();

void ExpFloor();              // the 16,400 exponentials of one fixed-model sweep, alone
void TemperatureSweep();      // the fixed model's sweep, 10 K to 1000 K
void Calculate();             // the same into the results table, texts read and written
void GeneralFermiDirac();     // the general solver: Si, Fermi-Dirac, the same 100 temperatures
void GeneralBoltzmann();      // the same under Boltzmann statistics
void CustomFermiDirac1000();  // a custom Si, Fermi-Dirac, 1,000 temperatures evenly in 1/T
void Sweep40();               // the Boltzmann Si of the fit over the fit's 40 temperatures
void FitBoltzmann40();        // a fit of 40 points with three free parameters
void FitFermiDirac40();       // the same under Fermi-Dirac statistics
void DefectNacl();            // py-sc-fermi's NaCl tutorial solved once (2,001 DOS points)
void DefectScan1000();        // the same at 1,000 temperatures, 300 to 1299 K
void FitHall50();             // a fit of 50 Hall coefficients of Ge: NA1, ND1 and b free
void FitJoint50();            // 50 points of R_H and sigma of Ge: NA1, ND1 and 4 mobility figures
void PlotPoints100000();      // a chart's points of 100,000 rows
void FormatNumber();          // the 400 values of one sweep under their column's pattern
void Snprintf();              // the same values with "%.5E"
void ParseNumber();           // their 400 texts read back
void Strtold();               // the same texts with strtold

}  // namespace workloads
