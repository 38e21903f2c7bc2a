// A text not of its field's form is an error of its own kind (ETextForm), told apart from a value
// out of its range, and still an EInvalidModel for callers that do not tell them apart.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/exceptions.h"
#include "texts/model_texts.h"
#include "texts/scan_texts.h"

namespace {

struct TextCase {
  const char* name;
  std::function<void()> read;
  bool form;  // of the wrong form, rather than a value out of range
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class TextForm : public testing::TestWithParam<TextCase> {};

TEST_P(TextForm, IsItsOwnKindAndStillAnInvalidModel) {
  const TextCase& c = GetParam();
  try {
    c.read();
    FAIL() << "read";
  } catch (const ETextForm&) {
    EXPECT_TRUE(c.form);
  } catch (const EInvalidModel&) {
    EXPECT_FALSE(c.form);
  }
}

CarrierModel ReadWithTexts(void (*set)(ModelTexts&)) {
  ModelTexts texts;
  set(texts);
  return ReadCarrierModel(StartUpInputTexts(), texts, ".");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextForm,
    testing::Values(
        TextCase{"excited_state_one_field",
                 [] {
                   DopantSpecies species;
                   ReadExcitedState("2", ".", species);
                 },
                 true},
        TextCase{"species_one_field",
                 [] { ReadWithTexts([](ModelTexts& texts) { texts.donors = {"45"}; }); }, true},
        TextCase{"scan_without_its_name", [] { ReadScanRange("log:1e15:1e17:3", "."); }, true},
        TextCase{"list_line_not_a_temperature",
                 [] { ReadTemperatureList("300\nwarm\n", "list.txt", "."); }, true},
        TextCase{"unknown_statistics",
                 [] { ReadWithTexts([](ModelTexts& texts) { texts.statistics = "bose"; }); },
                 false},
        TextCase{"custom_without_its_gap",
                 [] { ReadWithTexts([](ModelTexts& texts) { texts.material = "custom"; }); },
                 false}),
    [](const testing::TestParamInfo<TextCase>& each) { return std::string(each.param.name); });

}  // namespace
