/*
 * Turns the TOML text of a defect system into a DefectSystem, or throws EInvalidModel. The text
 * goes through FindUnsafeTomlText, then the parser; after that a TomlFields wraps the root table,
 * each species' table and each charge state's table in turn, so that the nested readers work
 * alike. Every reader asks for its keys first and calls RefuseUnknownKeys last, since that check
 * knows only what has been asked for. The density of states comes from two arrays in the text or
 * from a file of its own, and DefectSystemProblem judges the finished system as a whole.
 */
#include "defects/defect_toml.h"

#include <toml++/toml.h>

#include <cmath>
#include <set>

#include "base/exceptions.h"
#include "carrier/toml_text_guard.h"
#include "defects/defect_file.h"
#include "defects/defect_messages.h"
#include "number_texts/regular_file.h"

namespace {

// The limit handed to ReadTextFile for dos_file: 64 MiB, 67,108,864 bytes.
constexpr std::size_t kMostDefectFileBytes = 64 * 1024 * 1024;

// Puts the name, the line where the region begins and the sentence into one message. As it never
// returns, callers go on to dereference a pointer or an optional right after their check, with no
// else branch.
[[noreturn]] void Refuse(const std::string& name, const toml::source_region& where,
                         const std::string& what) {
  throw EInvalidModel(Say(kDefectFileLine, {name, std::to_string(where.begin.line), what}));
}

// A table's fields, read once each; a key never read is refused.
class TomlFields {
 public:
  // Only references are kept: the table and the name must outlive this object, so neither may be a
  // temporary.
  TomlFields(const toml::table& table, const std::string& name) : table_(table), name_(name) {}

  // Records the key as known even when the table lacks it, and gives null for a missing one; the
  // caller decides whether that is a fault.
  const toml::node* Find(std::string_view key) {
    read_.insert(std::string(key));
    return table_.get(key);
  }
  // Leaves the key unrecorded, unlike Find: a key that was only tested here is still refused by
  // RefuseUnknownKeys unless a later call reads it.
  bool Has(std::string_view key) const { return table_.contains(key); }

  // A missing key is reported at the table's line, there being no node to point to; a value of the
  // wrong kind at its own line, by NumberOf.
  double Number(std::string_view key) {
    const toml::node* node = Find(key);
    if (node == nullptr) Refuse(name_, table_.source(), Say(kDefectFileField, {key}));
    return NumberOf(*node, key);
  }
  // Only absence gives nullopt. A key that is there but is no finite number is refused as in
  // Number.
  std::optional<double> Optional(std::string_view key) {
    if (!Has(key)) {
      read_.insert(std::string(key));
      return std::nullopt;
    }
    return Number(key);
  }
  // One bad item refuses the whole list, at the item's own line; an empty array gives an empty
  // vector.
  std::vector<double> Numbers(std::string_view key) {
    const toml::node* node = Find(key);
    const toml::array* array = node != nullptr ? node->as_array() : nullptr;
    if (array == nullptr) {
      Refuse(name_, node != nullptr ? node->source() : table_.source(),
             Say(kDefectFileList, {key}));
    }
    std::vector<double> values;
    for (const toml::node& item : *array) values.push_back(NumberOf(item, key));
    return values;
  }
  // The value must be a TOML string: a bare number is refused rather than turned into text. An
  // empty string passes.
  std::string Text(std::string_view key) {
    const toml::node* node = Find(key);
    const std::optional<std::string> text =
        node != nullptr ? node->value<std::string>() : std::optional<std::string>();
    if (!text) {
      Refuse(name_, node != nullptr ? node->source() : table_.source(),
             Say(kDefectFileField, {key}));
    }
    return *text;
  }
  // Call it after the last read of the table, or a valid key not yet asked for is refused. It
  // stops at the first unknown key and reports that key's line, so a misspelt optional field does
  // not silently fall back to its default.
  void RefuseUnknownKeys() const {
    for (const auto& [key, node] : table_) {
      if (!read_.contains(std::string(key.str()))) {
        Refuse(name_, key.source(), Say(kDefectFileField, {key.str()}));
      }
    }
  }

 private:
  // Takes TOML integers and floats alike, so 20 reads as 20.0, but not the string "20". TOML can
  // also write inf and nan, which the isfinite test turns away, so the callers' comparisons never
  // meet a NaN.
  double NumberOf(const toml::node& node, std::string_view key) const {
    const std::optional<double> value =
        node.is_number() ? node.value<double>() : std::optional<double>();
    if (!value || !std::isfinite(*value))
      Refuse(name_, node.source(), Say(kDefectFileField, {key}));
    return *value;
  }

  const toml::table& table_;
  const std::string& name_;
  std::set<std::string> read_;
};

DefectChargeState ChargeState(const toml::node& node, const std::string& name) {
  const toml::table* table = node.as_table();
  if (table == nullptr) Refuse(name, node.source(), Say(kDefectFileField, {"charge_states"}));
  TomlFields fields(*table, name);
  DefectChargeState state;
  const double q = fields.Number("charge");
  // The charge is read as a double, so -1 and 2.0 pass while 1.5 (floor 1) does not. The bound of
  // 1000 on either side keeps the cast to int in range.
  if (q != std::floor(q) || std::abs(q) > 1000) {
    Refuse(name, node.source(), Say(kDefectFileField, {"charge"}));
  }
  state.charge = static_cast<int>(q);
  // Read before the energy because it decides whether the energy is required: a frozen state may
  // leave it out and gets 0, a free one without it is refused. An energy given for a frozen state
  // must still be a number.
  state.fixedConcentration = fields.Optional("fixed_concentration");
  state.energy =
      state.fixedConcentration ? fields.Optional("energy").value_or(0) : fields.Number("energy");
  state.degeneracy = fields.Optional("degeneracy").value_or(1);
  fields.RefuseUnknownKeys();
  return state;
}

DefectSpecies Species(const toml::table& table, const std::string& name) {
  TomlFields fields(table, name);
  DefectSpecies species;
  species.name = fields.Text("name");
  species.sites = fields.Number("nsites");
  species.fixedConcentration = fields.Optional("fixed_concentration");
  const toml::node* states = fields.Find("charge_states");
  const toml::array* array = states != nullptr ? states->as_array() : nullptr;
  if (array == nullptr) Refuse(name, table.source(), Say(kDefectFileField, {"charge_states"}));
  // Appended in the file's order. An empty array passes here and leaves the species without
  // states, which is for DefectSystemProblem to judge.
  for (const toml::node& state : *array) species.states.push_back(ChargeState(state, name));
  fields.RefuseUnknownKeys();
  return species;
}

}  // namespace

DefectSystem ReadDefectToml(const std::string& text, const std::string& name,
                            const std::string& folder) {
  // Has to come before toml::parse, so that text the guard objects to never reaches the parser.
  if (const std::optional<UnsafeTomlText> unsafe = FindUnsafeTomlText(text)) {
    throw EInvalidModel(
        Say(kDefectFileLine, {name, std::to_string(unsafe->line), UnsafeTomlSentence(*unsafe)}));
  }
  toml::table root;
  try {
    // The parser's own exception is caught here and rethrown as EInvalidModel, so that syntax
    // faults reach the caller in the same form as wrong fields.
    root = toml::parse(text, name);
  } catch (const toml::parse_error& error) {
    Refuse(name, error.source(), std::string(error.description()));
  }
  TomlFields fields(root, name);
  DefectSystem system;
  system.gap = fields.Number("bandgap");
  system.temperature = fields.Number("temperature");
  system.electrons = fields.Number("nelect");
  system.volume = fields.Number("volume");
  // Read so that the key counts as known; the value is dropped, though it must be a number if
  // given.
  fields.Optional("spin_pol");  // the states of both spins come summed
  // The arrays win when both are there. A dos_file beside them is then never read, so
  // RefuseUnknownKeys refuses the file instead of ignoring one of two sources. One array alone,
  // without a dos_file, ends in the last branch.
  if (fields.Has("dos") && fields.Has("edos")) {
    system.dos.states = fields.Numbers("dos");
    system.dos.energy = fields.Numbers("edos");
  } else if (fields.Has("dos_file")) {
    // With the folder "data" and the file "nacl_dos.csv" the path is "data/nacl_dos.csv"; with no
    // folder the name stands alone and is taken from the working directory.
    std::string path = folder.empty() ? std::string() : folder + "/";
    path += fields.Text("dos_file");
    system.dos = ReadDensityOfStates(ReadTextFile(path, kMostDefectFileBytes), InputName(path));
  } else {
    Refuse(name, root.source(), Say(kDefectFileDos));
  }
  // Checked to be text and then dropped: the DefectSystem has no place for it.
  if (fields.Has("source")) fields.Text("source");
  const toml::node* defects = fields.Find("defects");
  const toml::array* tables = defects != nullptr ? defects->as_array() : nullptr;
  if (tables == nullptr) Refuse(name, root.source(), Say(kDefectFileField, {"defects"}));
  for (const toml::node& each : *tables) {
    const toml::table* table = each.as_table();
    if (table == nullptr) Refuse(name, each.source(), Say(kDefectFileField, {"defects"}));
    system.species.push_back(Species(*table, name));
  }
  fields.RefuseUnknownKeys();
  // Last, because it weighs fields against each other, such as the density of states against the
  // gap, and needs them all filled in. Its message carries the name but no line.
  if (const std::string problem = DefectSystemProblem(system); !problem.empty()) {
    throw EInvalidModel(name + ": " + problem);
  }
  return system;
}
