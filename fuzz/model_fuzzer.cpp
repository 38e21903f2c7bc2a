// Any model texts and inputs either are refused with an error or give rows; every row of the
// general model is finite and neutral: ln(Q- / Q+) within 1e-6 where the densities are large
// enough to tell.
//
// Input: lines. The first four are the inputs dED1, ND1, dEA1, NA1; then the material, the
// statistics, gD, gA and the grid (FROM:TO:STEP, log:FROM:TO:COUNT or inverse:FROM:TO:COUNT; an
// empty line leaves a setting out); each further line "D..." or "A..." is one more donor or
// acceptor "DE:N[:G]", "C..." the constant set, "I..." the ionization, "X..." an alloy's
// composition, and "F<name>=<value>" one figure of a custom material (Eg0, alpha, beta, me, mh,
// Nc300, Nv300). At most 200 temperatures
// and 4 further species of each kind are run, so that each input stays fast.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "carrier/calculation_request.h"
#include "carrier/gsl_error_handler.h"
#include "fuzz/model_row_check.h"
#include "texts/request_texts.h"

namespace {

constexpr std::size_t kMostFuzzedTemperatures = 200;
constexpr std::size_t kMostFurtherSpecies = 4;

std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += static_cast<char>(data[i]);
    }
  }
  return lines;
}

std::optional<std::string> Setting(const std::vector<std::string>& lines, std::size_t index) {
  if (index >= lines.size() || lines[index].empty()) return std::nullopt;
  return lines[index];
}

void SetFigure(ModelTexts& texts, const std::string& assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string::npos) return;
  const std::string name = assignment.substr(0, equals), value = assignment.substr(equals + 1);
  for (auto [figure, field] :
       {std::pair{"Eg0", &texts.Eg0}, std::pair{"alpha", &texts.alpha},
        std::pair{"beta", &texts.beta}, std::pair{"me", &texts.me}, std::pair{"mh", &texts.mh},
        std::pair{"Nc300", &texts.Nc300}, std::pair{"Nv300", &texts.Nv300}}) {
    if (name == figure) *field = value;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool gslWithoutAbort = (UseGslWithoutAbort(), true);
  (void)gslWithoutAbort;
  const std::vector<std::string> lines = Lines(data, size);
  InputTexts inputs = StartUpInputTexts();
  for (std::size_t i = 0; i < 4 && i < lines.size(); ++i) {
    std::string* field[] = {&inputs.dED1, &inputs.ND1, &inputs.dEA1, &inputs.NA1};
    *field[i] = lines[i];
  }
  ModelTexts texts;
  texts.material = Setting(lines, 4);
  texts.statistics = Setting(lines, 5);
  texts.gD = Setting(lines, 6);
  texts.gA = Setting(lines, 7);
  texts.temperatures = Setting(lines, 8);
  for (std::size_t i = 9; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::string value = lines[i].substr(1);
    switch (lines[i][0]) {
      case 'C':
        texts.constants = value;
        continue;
      case 'I':
        texts.ionization = value;
        continue;
      case 'X':
        texts.composition = value;
        continue;
      case 'F':
        SetFigure(texts, value);
        continue;
      default:
        break;
    }
    auto& list = lines[i][0] == 'D' ? texts.donors : texts.acceptors;
    if (list.size() < kMostFurtherSpecies) list.push_back(value);
  }
  try {
    const CalculationRequest request = ReadCalculationRequest(inputs, texts, ".");
    if (request.temperatures.size() > kMostFuzzedTemperatures) return 0;
    const CalculationResult result = RunCalculation(request, {});
    if (result.rows.size() != request.temperatures.size()) std::abort();
    if (!request.fixedModel) {
      for (const ModelRow& row : result.rows) CheckModelRow(row);
    }
  } catch (const Exception&) {
    // A refused input: an error with its message is the right answer.
  }
  return 0;
}
