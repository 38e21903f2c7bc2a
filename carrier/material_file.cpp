/*
 * Turns the TOML text of a materials file into materials and alloys, and writes materials back out
 * as such text. Reading screens the text, parses it and checks the top-level keys, then wraps each
 * table in an Entry, which notes the keys asked for while a reader fills one struct. Once the
 * reader is done, a key left unasked is refused, so a misspelt or misplaced figure cannot pass
 * unnoticed. Faults leave as EInvalidModel, naming file, line and field, and nothing of a faulty
 * file is returned. One set of names is shared by both kinds of entry.
 */
#include "carrier/material_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "base/exceptions.h"
#include "carrier/carrier_messages.h"
#include "carrier/toml_text_guard.h"
#include "number_texts/number_format.h"

namespace {

// A fault of the file, at a line, in a field.
[[noreturn]] void Refuse(const std::string& fileName, const toml::source_region& where,
                         std::string_view field, const std::string& problem) {
  throw EInvalidModel(
      Say(kMaterialFileAt, {fileName, std::to_string(where.begin.line), field, problem}));
}

// One table of the file, read key by key; every key it holds must be read once.
class Entry {
 public:
  // Keeps references to the table and the file name, so both must outlive the entry.
  Entry(const toml::table& table, const std::string& fileName)
      : table_(table), fileName_(fileName) {}

  // Marks the key as read even when it is absent, and returns nullptr then. Calling it again for a
  // key already read is harmless, which the readers use to get the line for a message.
  const toml::node* Find(std::string_view key) {
    read_.insert(std::string(key));
    return table_.get(key);
  }

  // Does not mark the key as read: a key that is tested here but not fetched afterwards is still
  // refused by RefuseUnknownKeys.
  bool Has(std::string_view key) const { return table_.contains(key); }

  // An absent optional key and an empty string both come back as "", so callers cannot tell them
  // apart.
  std::string Text(std::string_view key, bool required) {
    const toml::node* node = Find(key);
    if (node == nullptr) {
      if (required) Missing(key);
      return {};
    }
    const std::optional<std::string> text = node->value<std::string>();
    if (!text) Refuse(fileName_, node->source(), key, Say(kMaterialFileNotText));
    return *text;
  }

  // A number, or `fallback` when the key is absent; `positive` refuses 0 and below.
  double Number(std::string_view key, bool positive, double fallback = 0) {
    const toml::node* node = Find(key);
    if (node == nullptr) return fallback;
    // Integers count as numbers too: Eg0 = 1 reads as 1.0. A quoted "1" is refused.
    const std::optional<double> value =
        node->is_number() ? node->value<double>() : std::optional<double>();
    if (!value) Refuse(fileName_, node->source(), key, Say(kMaterialFileNotNumber));
    // TOML can spell inf and nan. Both fail here when the figure must be positive, and the next
    // test catches them for figures that may be 0 or negative.
    if (positive && !(std::isfinite(*value) && *value > 0)) {
      Refuse(fileName_, node->source(), key, Say(kMaterialFileNotPositive, {ShortestText(*value)}));
    }
    if (!std::isfinite(*value)) {
      Refuse(fileName_, node->source(), key, Say(kMaterialFileNotFinite, {ShortestText(*value)}));
    }
    return *value;
  }

  bool TrueFalse(std::string_view key) {
    const toml::node* node = Find(key);
    if (node == nullptr) return false;
    const std::optional<bool> value = node->value<bool>();
    if (!value) Refuse(fileName_, node->source(), key, Say(kMaterialFileNotTrueFalse));
    return *value;
  }

  std::vector<double> Numbers(std::string_view key) {
    const toml::node* node = Find(key);
    if (node == nullptr) return {};
    std::vector<double> values;
    const toml::array* array = node->as_array();
    if (array != nullptr) {
      for (const toml::node& element : *array) {
        const std::optional<double> value =
            element.is_number() ? element.value<double>() : std::optional<double>();
        // Stopping early leaves fewer values than elements, which the size comparison below turns
        // into a refusal: [1, "a", 3] yields one value out of three.
        if (!value || !std::isfinite(*value)) break;
        values.push_back(*value);
      }
    }
    // An empty array is refused as well, since an empty mhNumerator means that the material has no
    // hole mass of this form.
    if (array == nullptr || array->empty() || values.size() != array->size()) {
      Refuse(fileName_, node->source(), key, Say(kMaterialFileNotNumbers));
    }
    return values;
  }

  // Exactly one of the two keys given.
  void OneOf(std::string_view first, std::string_view second) {
    // Equal answers mean that both keys are there or neither is; either way the entry is refused.
    if (Has(first) == Has(second)) {
      Refuse(fileName_, table_.source(), std::string(first) + "/" + std::string(second),
             Say(kMaterialFileEitherOr, {first, second}));
    }
  }

  [[noreturn]] void Missing(std::string_view key) {
    // An absent key has no line of its own, so the message points to the table's.
    Refuse(fileName_, table_.source(), key, Say(kMaterialFileMissing, {key}));
  }

  // Refuses the first key that was never read.
  void RefuseUnknownKeys() const {
    // Call this after the reader has returned, since it judges by the keys fetched so far. It also
    // refuses known keys that do not belong to the chosen form, such as Theta beside a Varshni
    // gap.
    for (const auto& [key, node] : table_) {
      if (!read_.contains(std::string(key.str()))) {
        Refuse(fileName_, key.source(), key.str(), Say(kMaterialFileUnknownKey));
      }
    }
  }

  const toml::table& Table() const { return table_; }

 private:
  const toml::table& table_;
  const std::string& fileName_;
  std::set<std::string> read_;
};

std::string ReadName(Entry& entry, const std::string& fileName, std::set<std::string>& seen) {
  std::string name = entry.Text("name", true);
  // Not nullptr: Text has already refused an entry without a name.
  const toml::source_region& where = entry.Find("name")->source();
  if (name.empty() || name == kDefaultMaterialName || name == kCustomMaterialName) {
    Refuse(fileName, where, "name", Say(kMaterialFileReservedName, {name}));
  }
  // `seen` spans the whole file, so an alloy cannot take the name of a material in it either.
  if (!seen.insert(name).second) Refuse(fileName, where, "name", Say(kMaterialFileTwice, {name}));
  return name;
}

// A carrier's mobility, an inline table of Caughey and Thomas's figures: mu300 and k (the lattice
// part), and mu_min, N_ref, alpha and N_ref_power (the impurity part) where it has one; nothing
// when the key is absent.
std::optional<CaugheyThomas> ReadMobility(Entry& entry, const char* key,
                                          const std::string& fileName) {
  // Finding the key marks only the outer one as read. The keys inside the inline table are beyond
  // Entry's bookkeeping, so the loop below refuses unknown ones itself.
  const toml::node* node = entry.Find(key);
  if (node == nullptr) return std::nullopt;
  const toml::table* table = node->as_table();
  if (table == nullptr) Refuse(fileName, node->source(), key, Say(kMaterialFileNotEntries, {key}));
  struct Figure {
    const char* name;
    // A pointer to member lets one loop check and store whichever figure the key names.
    double CaugheyThomas::*field;
    bool positive;
  };
  constexpr Figure kFigures[] = {
      {"mu300", &CaugheyThomas::mu300, true},   {"k", &CaugheyThomas::k, false},
      {"mu_min", &CaugheyThomas::muMin, false}, {"N_ref", &CaugheyThomas::nRef, true},
      {"alpha", &CaugheyThomas::alpha, true},   {"N_ref_power", &CaugheyThomas::nRefPower, false},
  };
  CaugheyThomas mobility;
  bool lattice = false;
  for (const auto& [name, value] : *table) {
    // Built by appending: GCC 12's -Wrestrict misreads a chain of + here in optimized builds.
    std::string where = key;
    where += '.';
    where += name.str();
    const Figure* figure = nullptr;
    for (const Figure& each : kFigures) {
      if (name.str() == each.name) figure = &each;
    }
    if (figure == nullptr) Refuse(fileName, name.source(), where, Say(kMaterialFileUnknownKey));
    const std::optional<double> number =
        value.is_number() ? value.value<double>() : std::optional<double>();
    // Negative figures are refused throughout, and 0 only where `positive` is set: k = 0 passes,
    // mu300 = 0 does not.
    if (!number || !std::isfinite(*number) || (figure->positive && !(*number > 0)) || *number < 0) {
      Refuse(fileName, value.source(), where,
             Say(kMaterialFileNotPositive, {number ? ShortestText(*number) : std::string("?")}));
    }
    mobility.*figure->field = *number;
    lattice = lattice || figure->field == &CaugheyThomas::mu300;
  }
  // An empty table ends up here too, as no figure in it set `lattice`.
  if (!lattice) Refuse(fileName, node->source(), key, Say(kMaterialFileMissing, {"mu300"}));
  return mobility;
}

Material ReadMaterial(Entry& entry, const std::string& fileName, std::set<std::string>& seen) {
  Material material;
  material.name = ReadName(entry, fileName, seen);
  material.source = entry.Text("source", false);
  material.file = fileName;
  // Number gives its fallback of 0 for an absent key even with `positive`, so a required figure
  // needs its own test for presence.
  if (!entry.Has("Eg0")) entry.Missing("Eg0");
  material.Eg0 = entry.Number("Eg0", true);
  material.alpha = entry.Number("alpha", false);
  const std::string gap = entry.Text("gap", false);
  if (gap == "passler") {
    material.gapForm = GapForm::Passler;
    if (!entry.Has("Theta")) entry.Missing("Theta");
    if (!entry.Has("p")) entry.Missing("p");
    material.Theta = entry.Number("Theta", true);
    material.p = entry.Number("p", true);
  } else if (gap == "passler-dispersion") {
    material.gapForm = GapForm::PasslerDispersion;
    if (!entry.Has("Theta")) entry.Missing("Theta");
    if (!entry.Has("Delta")) entry.Missing("Delta");
    material.Theta = entry.Number("Theta", true);
    // Read without `positive` because 0 is allowed for Delta; the test below refuses what is less.
    material.Delta = entry.Number("Delta", false);
    if (material.Delta < 0) {
      Refuse(fileName, entry.Find("Delta")->source(), "Delta",
             Say(kMaterialFileNotPositive, {ShortestText(material.Delta)}));
    }
  } else if (gap.empty() || gap == "varshni") {
    // beta is fetched in this branch alone, so giving it with either Passler form ends in an
    // unknown-key refusal.
    material.beta = entry.Number("beta", false);
  } else {
    Refuse(fileName, entry.Find("gap")->source(), "gap", Say(kMaterialFileGapForm, {gap}));
  }
  // The keys common to all forms of the bands are read before the early returns below. Moved after
  // them, they would stay unread in some materials and be refused as unknown.
  material.electronMobility = ReadMobility(entry, "mobility_electrons", fileName);
  material.holeMobility = ReadMobility(entry, "mobility_holes", fileName);
  material.mobilitySource = entry.Text("mobility_source", false);
  material.nonparabolicity = entry.Number("nonparabolicity", false);
  if (material.nonparabolicity < 0) {
    Refuse(fileName, entry.Find("nonparabolicity")->source(), "nonparabolicity",
           Say(kMaterialFileNotPositive, {ShortestText(material.nonparabolicity)}));
  }
  const bool byStates = entry.Has("Nc300") || entry.Has("Nv300");
  // Either key selects this form and then requires the other. Masses given beside them are not
  // fetched, so they are refused as unknown: Nc300 and Nv300 with me fails on me.
  if (byStates) {
    for (const char* key : {"Nc300", "Nv300"}) {
      if (!entry.Has(key)) entry.Missing(key);
    }
    material.Nc300 = entry.Number("Nc300", true);
    material.Nv300 = entry.Number("Nv300", true);
    return material;
  }
  entry.OneOf("me", "valleys");
  if (entry.Has("me")) {
    material.me = entry.Number("me", true);
  } else {
    for (const char* key : {"mt", "ml"}) {
      if (!entry.Has(key)) entry.Missing(key);
    }
    material.valleys = entry.Number("valleys", true);
    material.mt = entry.Number("mt", true);
    material.ml = entry.Number("ml", true);
    material.mtFollowsGap = entry.TrueFalse("mt_follows_gap");
  }
  // One of the pair is enough to enter, so that a lone ni_exponent is reported as lacking
  // ni_prefactor rather than as an unknown key.
  if (entry.Has("ni_prefactor") || entry.Has("ni_exponent")) {
    for (const char* key : {"mh", "mh_numerator"}) {
      // Has(key) is true here, so OneOf refuses exactly when ni_prefactor is given as well.
      if (entry.Has(key)) entry.OneOf(key, "ni_prefactor");
    }
    for (const char* key : {"ni_prefactor", "ni_exponent"}) {
      if (!entry.Has(key)) entry.Missing(key);
    }
    material.niPrefactor = entry.Number("ni_prefactor", true);
    material.niExponent = entry.Number("ni_exponent", false);
    // mh stays 0 and the mass polynomials stay empty; the intrinsic density stands in for them.
    return material;
  }
  entry.OneOf("mh", "mh_numerator");
  if (entry.Has("mh")) {
    material.mh = entry.Number("mh", true);
  } else {
    // OneOf has settled that mh_numerator is there, but says nothing of its denominator.
    if (!entry.Has("mh_denominator")) entry.Missing("mh_denominator");
    material.mhNumerator = entry.Numbers("mh_numerator");
    material.mhDenominator = entry.Numbers("mh_denominator");
  }
  return material;
}

// A table of figures by name (an alloy's `bowing`, `x1_figures`), none when the key is absent.
std::map<std::string, double> ReadFigures(Entry& entry, const char* key,
                                          const std::string& fileName) {
  std::map<std::string, double> figures;
  const toml::node* node = entry.Find(key);
  if (node == nullptr) return figures;
  const toml::table* table = node->as_table();
  if (table == nullptr) Refuse(fileName, node->source(), key, Say(kMaterialFileNotEntries));
  for (const auto& [name, value] : *table) {
    const std::string figure(name.str());
    // The names AsAlloyMember and Interpolated look for. Any other would have no effect there, so
    // it is refused here.
    if (figure != "Eg0" && figure != "alpha" && figure != "beta" && figure != "me" &&
        figure != "mh" && figure != "Nc300" && figure != "Nv300" && figure != "nonparabolicity") {
      Refuse(fileName, name.source(), key + ("." + figure), Say(kMaterialFileUnknownKey));
    }
    const std::optional<double> number =
        value.is_number() ? value.value<double>() : std::optional<double>();
    // Negative figures are accepted, so a bowing can raise a figure as well as lower it. A bowing
    // of 0.4 for Eg0 takes 0.4 * 0.5 * 0.5 = 0.1 eV off at x = 0.5.
    if (!number || !std::isfinite(*number)) {
      Refuse(fileName, value.source(), key + ("." + figure), Say(kMaterialFileNotNumber));
    }
    figures[figure] = *number;
  }
  return figures;
}

Alloy ReadAlloy(Entry& entry, const std::string& fileName, std::set<std::string>& seen) {
  Alloy alloy;
  alloy.name = ReadName(entry, fileName, seen);
  // End members are kept as names and looked up by AlloyAt, so they may come from another file of
  // the catalogue.
  alloy.x0 = entry.Text("x0", true);
  alloy.x1 = entry.Text("x1", true);
  alloy.source = entry.Text("source", false);
  alloy.bowing = ReadFigures(entry, "bowing", fileName);
  alloy.x1Figures = ReadFigures(entry, "x1_figures", fileName);
  alloy.x1Bands = entry.Text("x1_bands", false);
  // Without the key the alloy reaches x = 1. Together with the test below this keeps 0 < xMax <=
  // 1, the upper bound AlloyAt checks x against.
  alloy.xMax = entry.Number("x_max", true, 1);
  if (alloy.xMax > 1) {
    Refuse(fileName, entry.Find("x_max")->source(), "x_max",
           Say(kAlloyComposition, {ShortestText(alloy.xMax), "1"}));
  }
  return alloy;
}

// The tables of the array `key`, or none when the file has no such key.
template <typename Read>
void ReadEntries(const toml::table& file, std::string_view key, const std::string& fileName,
                 Read read) {
  const toml::node* node = file.get(key);
  if (node == nullptr) return;
  const toml::array* entries = node->as_array();
  // Checking all elements here is what allows as_table() to be dereferenced below without a test.
  if (entries == nullptr || !entries->is_array_of_tables()) {
    Refuse(fileName, node->source(), key, Say(kMaterialFileNotEntries, {key}));
  }
  for (const toml::node& table : *entries) read(*table.as_table());
}

}  // namespace

std::string MaterialFileText(const std::vector<Material>& materials, std::string_view comment) {
  std::string text;
  std::size_t start = 0;
  while (start < comment.size()) {
    // find gives npos on the last line, which min cuts to the text's size. "a\nb" yields the
    // ranges 0-1 and 2-3, then start = 4 ends the loop; an empty comment writes nothing.
    const std::size_t end = std::min(comment.find('\n', start), comment.size());
    text += "# ";
    text += comment.substr(start, end - start);
    text += '\n';
    start = end + 1;
  }
  // A TOML basic string: quotes and backslashes escaped, control characters as \uXXXX.
  const auto quoted = [](const std::string& value) {
    std::string basic = "\"";
    for (const char c : value) {
      // Unsigned, so that the bytes of UTF-8 characters count as 0x80 and above and are copied as
      // they are, not taken for control characters.
      const auto code = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        basic += '\\';
        basic += c;
      } else if (code < 0x20 || code == 0x7F) {
        // Needs seven bytes: the backslash, the u, four hexadecimal digits and the closing null.
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(code));
        basic += escaped;
      } else {
        basic += c;
      }
    }
    return basic + '"';
  };
  const auto number = [](const char* key, double value) {
    std::string line = key;
    line += " = ";
    line += ShortestText(value);
    return line + '\n';
  };
  for (const Material& material : materials) {
    text += "\n[[materials]]\nname = " + quoted(material.name) + '\n';
    text += number("Eg0", material.Eg0) + number("alpha", material.alpha) +
            number("beta", material.beta);
    // The reader accepts either densities of states or masses in one entry, so only one pair is
    // written, chosen as AlloyAt chooses.
    if (material.Nc300 > 0) {
      text += number("Nc300", material.Nc300) + number("Nv300", material.Nv300);
    } else {
      text += number("me", material.me) + number("mh", material.mh);
    }
    if (!material.source.empty()) text += "source = " + quoted(material.source) + '\n';
  }
  return text;
}

MaterialFile ReadMaterialFile(std::string_view text, const std::string& fileName) {
  // Runs before the parser, so text the guard objects to never reaches toml::parse.
  if (const std::optional<UnsafeTomlText> unsafe = FindUnsafeTomlText(text)) {
    throw EInvalidModel(Say(kMaterialFileAt, {fileName, std::to_string(unsafe->line), "TOML",
                                              UnsafeTomlSentence(*unsafe)}));
  }
  toml::table file;
  try {
    file = toml::parse(text, fileName);
  } catch (const toml::parse_error& error) {
    Refuse(fileName, error.source(), "TOML",
           Say(kMaterialFileSyntax, {std::string(error.description())}));
  }
  // ReadEntries takes an absent key as an empty list, so without this check a misspelt
  // [[material]] would load as a file with no materials.
  for (const auto& [key, node] : file) {
    if (key.str() != "materials" && key.str() != "alloys") {
      Refuse(fileName, key.source(), key.str(), Say(kMaterialFileUnknownKey));
    }
  }
  MaterialFile result;
  std::set<std::string> seen;
  ReadEntries(file, "materials", fileName, [&](const toml::table& table) {
    Entry entry(table, fileName);
    result.materials.push_back(ReadMaterial(entry, fileName, seen));
    // A throw here discards `result` along with the material just added.
    entry.RefuseUnknownKeys();
  });
  ReadEntries(file, "alloys", fileName, [&](const toml::table& table) {
    Entry entry(table, fileName);
    result.alloys.push_back(ReadAlloy(entry, fileName, seen));
    entry.RefuseUnknownKeys();
  });
  return result;
}
