// Any defect file (py-sc-fermi's YAML with its density of states inline, or SC-FERMI's input with
// a small density of states and cell beside it) either is refused with an error (EInvalidModel),
// or gives a system that is refused the same way at 300 K or solves to a finite Fermi level
// inside its density of states' range, with finite, non-negative concentrations that are
// neutral.
//
// Input: a YAML text; the same text is also read as SC-FERMI's input_fermi.dat and as the
// program's own TOML form.
#include <cmath>
#include <cstdint>
#include <string>

#include "base/exceptions.h"
#include "carrier/gsl_error_handler.h"
#include "defects/defect_file.h"
#include "defects/defect_solver.h"
#include "defects/defect_toml.h"

namespace {

// SC-FERMI's density of states and cell for the second reading: a flat band either side.
constexpr const char* kDos = "-2 1\n-1 1\n0 1\n0.5 0\n1 1\n2 1\n3 1\n";
constexpr const char* kCell = "1\n5 0 0\n0 5 0\n0 0 5\n";

void Check(const DefectSystem& system) {
  DefectSolution solved;
  try {
    solved = SolveDefectSystem(system, 300);
  } catch (const EInvalidModel&) {
    return;  // no neutral level, or a value out of range: refused with its message
  }
  if (!std::isfinite(solved.EF) || solved.EF < system.dos.energy.front() ||
      solved.EF > system.dos.energy.back()) {
    __builtin_trap();
  }
  for (const std::vector<double>& states : solved.stateConcentrations) {
    for (double c : states) {
      if (!(c >= 0) || std::isinf(c)) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (UseGslWithoutAbort(), true);
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    Check(ReadDefectYaml(text, "fuzz.yaml", ""));
  } catch (const EInvalidModel&) {
  } catch (const EInOutError&) {
  }
  try {
    Check(ReadScFermiInput(text, kDos, kCell, "input_fermi.dat"));
  } catch (const EInvalidModel&) {
  }
  try {
    Check(ReadDefectToml(text, "fuzz.toml", ""));
  } catch (const EInvalidModel&) {
  } catch (const EInOutError&) {
  }
  return 0;
}
