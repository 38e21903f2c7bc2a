/*
 * Describes the calculation's command-line options as a table whose handlers write into one
 * CalculationOptions. A handler returns an empty string when it has stored its value, or the text
 * of the problem. Most values are stored as text without being checked here, and numbers are read
 * later with the chosen decimal separator. The table keeps references into the options, so they
 * must outlive it.
 */
#include "cli/calculation_options.h"

#include <algorithm>

#include "base/checked_float.h"
#include "carrier/material.h"
#include "results/decimal_separator.h"
#include "results/number_parse.h"

namespace {

// Characters that look like nothing, break a line or turn the direction of the text: a number
// written with one of them as its separator could not be read back by eye.
bool IsInvisibleOrBreaking(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0xA0) ||  // controls, NEL, no-break space
         code == 0xAD || code == 0x061C || code == 0x1680 || code == 0x180E ||
         (code >= 0x2000 && code <= 0x200F) ||  // spaces, zero-width characters, marks
         (code >= 0x2028 && code <= 0x202F) ||  // line and paragraph separators, embeddings
         (code >= 0x205F && code <= 0x206F) ||  // spaces, invisible operators, isolates
         code == 0x3000 || code == 0xFEFF || (code >= 0xFFF9 && code <= 0xFFFB);
}

// How many ":"-separated fields a text has.
std::size_t FieldCount(std::string_view text) {
  // An empty text counts as one field, and "39:1e16:2" as three.
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), ':')) + 1;
}

// An option that keeps its value as the text of `field`.
CommandOption TextOption(std::string name, std::string valueName, std::string help,
                         std::optional<std::string>& field) {
  // A repeated option replaces the earlier value, and a field left empty shows that the option was
  // not given.
  return {std::move(name), std::move(valueName), std::move(help), [&field](const std::string& v) {
            field = v;
            return std::string();
          }};
}

// Several options share one `given` flag: it tells that at least one was set, even if to its
// default value, but not which.
CommandOption InputOption(std::string name, std::string help, std::string& field, bool& given) {
  return {std::move(name), "TEXT", std::move(help), [&field, &given](const std::string& v) {
            field = v;
            given = true;
            return std::string();
          }};
}

CommandOption SpeciesOption(std::string name, std::string help, std::vector<std::string>& list) {
  // Copied before `name` is moved from on the next line, since the handler needs it for its
  // message.
  const std::string option = "--" + name;
  return {std::move(name), "DE:N[:G]", std::move(help), [&list, option](const std::string& v) {
            // Only the number of fields is checked: "45:1e15" and "45:1e15:4" pass, "45" does not.
            // Each accepted value is appended, so repeating the option adds species in the order
            // given.
            if (const std::size_t fields = FieldCount(v); fields < 2 || fields > 3) {
              return option + " は DE:N または DE:N:G の形で指定してください: " + v;
            }
            list.push_back(v);
            return std::string();
          }};
}

}  // namespace

bool UsableSeparator(std::string_view separator) {
  // Comes first, so that CodePointOf is given just a single character.
  if (!IsSingleCharacter(separator)) return false;
  const char32_t code = CodePointOf(separator);
  // Also refuses characters that already have a meaning: digits, signs and E belong to numbers,
  // while ";" and ":" divide lists and fields. A comma is allowed, and SplitOptionList then stops
  // splitting at it.
  return !IsInvisibleOrBreaking(code) &&
         std::u32string_view(U"0123456789+-eE ;:").find(code) == std::u32string_view::npos;
}

std::vector<std::string> SplitOptionList(std::string_view text, std::string_view separator) {
  // Starts with one empty item, so an empty text gives one empty item and two separators in a row
  // give an empty item between them.
  std::vector<std::string> items(1);
  for (char c : text) {
    // A comma divides items only when the decimal separator is a point. "1,5;2" gives 1, 5 and 2
    // with ".", but "1,5" and 2 with ",".
    if (c == ';' || (c == ',' && separator == ".")) {
      items.emplace_back();
    } else {
      items.back() += c;
    }
  }
  return items;
}

double ReadOptionNumber(const std::string& text, std::string_view separator) {
  // The separator is needed only here and not when an option is stored, so --separator may follow
  // the numbers it applies to.
  return NarrowToDouble(ParseNumber(text, separator));
}

OptionTable CalculationOptionTable(CalculationOptions& options) {
  // Handlers that capture this reference refer to options.model itself, so they stay valid after
  // this function returns.
  ModelTexts& model = options.model;
  return {
      InputOption("dED1", "ドナーのイオン化エネルギー ΔED1[meV] (既定 39)", options.inputs.dED1,
                  options.inputGiven),
      InputOption("ND1", "ドナー濃度 ND1[cm-3] (既定 1e16)", options.inputs.ND1,
                  options.inputGiven),
      InputOption("dEA1", "アクセプタのイオン化エネルギー ΔEA1[meV] (既定 45)", options.inputs.dEA1,
                  options.inputGiven),
      InputOption("NA1", "アクセプタ濃度 NA1[cm-3] (既定 1e10)", options.inputs.NA1,
                  options.inputGiven),
      {"separator", "C", "小数点の文字 (既定は地域の設定: LC_ALL, LC_NUMERIC, LANG)",
       [&options](const std::string& v) {
         // A refused separator leaves the earlier one in place.
         if (!UsableSeparator(v)) {
           return "小数点には数字・符号・E・空白・;・: 以外の 1 文字を指定してください: " + v;
         }
         options.separator = v;
         return std::string();
       }},
      TextOption("material", "NAME",
                 "材料 " + MaterialNames() + ", custom (既定 default)", model.material),
      TextOption("Eg0", "EV", "custom の 0 K のバンドギャップ [eV]", model.Eg0),
      TextOption("alpha", "EV_PER_K", "custom の Varshni の alpha [eV/K] (既定 0)", model.alpha),
      TextOption("beta", "K", "custom の Varshni の beta [K] (既定 0)", model.beta),
      TextOption("me", "RATIO", "custom の電子の状態密度有効質量比", model.me),
      TextOption("mh", "RATIO", "custom の正孔の状態密度有効質量比", model.mh),
      TextOption("Nc300", "CM3", "custom の 300 K の Nc [cm-3] (--me/--mh の代わり)",
                 model.Nc300),
      TextOption("Nv300", "CM3", "custom の 300 K の Nv [cm-3]", model.Nv300),
      TextOption("statistics", "S", "boltzmann または fermi-dirac (既定 boltzmann)",
                 model.statistics),
      TextOption("constants", "SET",
                 "物理定数 codata (CODATA 2022) または fixed (既定: default は fixed, "
                 "ほかは codata)",
                 model.constants),
      TextOption("ionization", "I", "incomplete または complete (既定 incomplete)",
                 model.ionization),
      TextOption("gD", "G", "--dED1/--ND1 のドナーの縮退度 (既定 1)", model.gD),
      TextOption("gA", "G", "--dEA1/--NA1 のアクセプタの縮退度 (既定 1)", model.gA),
      SpeciesOption("donor", "ドナーをもう 1 種 (meV, cm-3, 縮退度 既定 1); 繰り返し可",
                    model.donors),
      SpeciesOption("acceptor", "アクセプタをもう 1 種; 繰り返し可", model.acceptors),
      {"temperatures", "GRID",
       "温度の格子 [K]: FROM:TO:STEP, log:FROM:TO:COUNT, inverse:FROM:TO:COUNT "
       "(既定 10:1000:10)",
       [&model](const std::string& v) {
         // The grid is checked in an otherwise empty ModelTexts, so the answer does not depend on
         // which other options came before. The model changes only once the grid has passed.
         ModelTexts alone;
         alone.temperatures = v;
         if (std::string problem = ModelTextsProblem(alone); !problem.empty()) return problem;
         model.temperatures = v;
         return std::string();
       }},
      TextOption("temperature-list", "FILE", "温度の一覧のファイル (1 行に 1 つ, # 以降は注釈)",
                 model.temperatureList),
  };
}
