/*
 * Reads a defect system from text and refuses content it cannot use with an EInvalidModel that
 * names the input. ReadDefectFile picks the format: a .toml suffix first, then a look at the text
 * for YAML, and otherwise SC-FERMI's three files. YamlReader turns nodes into species and charge
 * states, while NumberedLines hands out SC-FERMI's lines one after another, so its callers must
 * take them in the order of the format. Both routes fill a DefectSystem, can read the density of
 * states through ReadDensityOfStates, and end with DefectSystemProblem, which judges the system
 * once all its parts are in.
 */
#include "defects/defect_file.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <sstream>

#include "base/exceptions.h"
#include "defects/defect_messages.h"
#include "defects/defect_toml.h"
#include "number_texts/number_parse.h"
#include "number_texts/regular_file.h"

namespace {

// A defect file reaches some megabytes at most (a density of states of some 10^5 points).
constexpr std::size_t kMostDefectFileBytes = 64 * 1024 * 1024;
// The charge states of all species together: far beyond any crystal's, and a bound on what YAML's
// aliases can make of a small file (a list of a million aliases of one species of a million
// states would be 10^12 states).
constexpr std::size_t kMostChargeStates = 100000;

[[noreturn]] void Refuse(const std::string& name, const YAML::Mark& mark, const std::string& what) {
  throw EInvalidModel(Say(kDefectFileLine, {name, std::to_string(mark.line + 1), what}));
}

// Keeps only the input's name, for the errors. The nodes come in as const references: subscripting
// a const yaml-cpp node with a missing key gives an undefined node and leaves the document as it
// was.
class YamlReader {
 public:
  explicit YamlReader(std::string name) : name_(std::move(name)) {}

  double Number(const YAML::Node& parent, const char* key) const {
    const YAML::Node node = parent[key];
    // A missing key has no position of its own, so the error points at the parent; a value that is
    // there but does not convert is reported at its own line below.
    if (!node || !node.IsScalar()) Refuse(name_, parent.Mark(), Say(kDefectFileField, {key}));
    try {
      return node.as<double>();
    } catch (const YAML::Exception&) {
      Refuse(name_, node.Mark(), Say(kDefectFileField, {key}));
    }
  }

  std::optional<double> Optional(const YAML::Node& parent, const char* key) const {
    // Only an absent key gives nullopt. A key that is present with an unusable value, a null
    // included, goes on to Number and is refused, so a mistyped value does not silently become the
    // default.
    if (!parent[key]) return std::nullopt;
    return Number(parent, key);
  }

  // `node` is the list itself and `key` serves only the error text. An empty list passes and gives
  // an empty vector; a nested list or a word among the items is refused at that item's line.
  std::vector<double> Numbers(const YAML::Node& node, const char* key) const {
    if (!node.IsSequence()) Refuse(name_, node.Mark(), Say(kDefectFileList, {key}));
    std::vector<double> values;
    for (const YAML::Node& item : node) {
      try {
        values.push_back(item.as<double>());
      } catch (const YAML::Exception&) {
        Refuse(name_, item.Mark(), Say(kDefectFileList, {key}));
      }
    }
    return values;
  }

  // dos: one list, or (spin-polarised) a list a spin, summed.
  std::vector<double> States(const YAML::Node& node) const {
    // The first item decides the form. [[1, 2], [3, 4]] is read as two spins and gives [4, 6],
    // while [1, 2] is read as a single list. After a first item that is a list, each later one
    // must be a list too, or Numbers refuses it.
    if (node.IsSequence() && node.size() > 0 && node[0].IsSequence()) {
      std::vector<double> sum;
      for (const YAML::Node& spin : node) {
        const std::vector<double> values = Numbers(spin, "dos");
        if (sum.empty()) sum.assign(values.size(), 0);
        if (values.size() != sum.size()) Refuse(name_, spin.Mark(), Say(kDefectFileList, {"dos"}));
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += values[i];
      }
      return sum;
    }
    return Numbers(node, "dos");
  }

  DefectSpecies Species(const YAML::Node& node) const {
    if (!node.IsMap()) Refuse(name_, node.Mark(), Say(kDefectFileField, {"name"}));
    DefectSpecies species;
    const YAML::Node name = node["name"];
    if (!name || !name.IsScalar()) Refuse(name_, node.Mark(), Say(kDefectFileField, {"name"}));
    species.name = name.as<std::string>();
    species.sites = Number(node, "nsites");
    if (const auto fixed = Optional(node, "fixed_concentration"))
      species.fixedConcentration = fixed;
    const YAML::Node states = node["charge_states"];
    if (!states || !states.IsMap()) {
      Refuse(name_, node.Mark(), Say(kDefectFileField, {"charge_states"}));
    }
    // Checked before the loop, so an oversized map is refused before any of its states is built.
    // ReadYamlSystem bounds the sum over the species.
    if (states.size() > kMostChargeStates) {
      Refuse(name_, states.Mark(), Say(kDefectTooMany, {std::to_string(kMostChargeStates)}));
    }
    for (const auto& entry : states) {
      const YAML::Node& state = entry.second;
      if (!state.IsMap()) Refuse(name_, state.Mark(), Say(kDefectFileField, {"charge_states"}));
      DefectChargeState charge;
      // The map's key is the charge only where the state has no charge field: "2: {energy: 1.5}"
      // gives 2, while "plus: {charge: 1, energy: 0.5}" gives 1 and its key is never converted. A
      // key that is needed but is not a number throws a YAML exception, which ReadDefectYaml turns
      // into a refusal.
      const double q = state["charge"] ? Number(state, "charge") : entry.first.as<double>();
      // 1.5 fails the first comparison, and so does NaN, which is unequal even to itself; infinity
      // passes that one and fails the bound. What is left lies within -1000 to 1000, so the cast
      // to int below is exact.
      if (q != std::floor(q) || std::abs(q) > 1000) {
        Refuse(name_, state.Mark(), Say(kDefectFileField, {"charge"}));
      }
      charge.charge = static_cast<int>(q);
      // A state with a fixed concentration may omit its energy, which then becomes 0. Without a
      // fixed concentration the energy is required, and Number refuses the state if it is absent.
      if (const auto fixed = Optional(state, "fixed_concentration")) {
        charge.fixedConcentration = fixed;
        charge.energy = Optional(state, "energy").value_or(0);
      } else {
        charge.energy = Number(state, "energy");
      }
      charge.degeneracy = Optional(state, "degeneracy").value_or(1);
      species.states.push_back(charge);
    }
    return species;
  }

 private:
  std::string name_;
};

// Only ',' splits at a character; any other separator means runs of white space, tabs and a
// trailing carriage return included. With commas an empty field in the middle is kept, so "1,,2"
// gives three fields, but nothing is added after a final comma: "1,2," gives two.
std::vector<std::string> Fields(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  if (separator == ',') {
    while (std::getline(in, field, ',')) fields.push_back(field);
  } else {
    while (in >> field) fields.push_back(field);
  }
  return fields;
}

// Turns any parse error into one that names the file but no line, as the fields come here without
// their line numbers.
double FieldNumber(const std::string& text, const std::string& name) {
  try {
    return static_cast<double>(ParseNumber(text, "."));
  } catch (const Exception&) {
    throw EInvalidModel(Say(kDefectDosFile, {name}));
  }
}

// The lines of an SC-FERMI file without its comments and blank lines, each with its number.
struct NumberedLines {
  std::vector<std::pair<std::size_t, std::string>> lines;
  // Index into `lines` of the line that Take hands out next, not a line number of the file.
  std::size_t next = 0;
  std::string name;

  // Hands out the next line as words and moves on, so each call uses up one line. `fields` is a
  // minimum: a line with fewer words is refused, and words beyond it are returned too and left to
  // the caller, which is how a line may carry trailing remarks.
  std::vector<std::string> Take(std::size_t fields) {
    if (next >= lines.size()) {
      throw EInvalidModel(
          Say(kDefectFileLine, {name, std::to_string(lines.empty() ? 1 : lines.back().first + 1),
                                Say(kDefectScFermiShort)}));
    }
    const auto& [number, line] = lines[next++];
    std::vector<std::string> words = Fields(line, ' ');
    if (words.size() < fields) {
      throw EInvalidModel(
          Say(kDefectFileLine,
              {name, std::to_string(number), Say(kDefectScFermiFields, {std::to_string(fields)})}));
    }
    current = number;
    return words;
  }
  double Number(const std::string& word) const {
    try {
      return static_cast<double>(ParseNumber(word, "."));
    } catch (const Exception&) {
      RefuseNumber(word);
    }
  }
  // Accepts whole numbers from 0 to 1000000, so the cast to int cannot overflow; 2.5 and -1 are
  // refused with the line they stand on.
  int Count(const std::string& word) const {
    const double value = Number(word);
    if (value != std::floor(value) || value < 0 || value > 1e6) RefuseNumber(word);
    return static_cast<int>(value);
  }
  // A charge: a whole number, signed.
  int Charge(const std::string& word) const {
    const double value = Number(word);
    if (value != std::floor(value) || std::abs(value) > 1000) RefuseNumber(word);
    return static_cast<int>(value);
  }
  [[noreturn]] void RefuseNumber(const std::string& word) const {
    throw EInvalidModel(
        Say(kDefectFileLine, {name, std::to_string(current), Say(kDefectScFermiNumber, {word})}));
  }
  bool Done() const { return next >= lines.size(); }
  // Line number in the file of the line Take returned last, 0 before the first. Number, Count and
  // Charge report it, so a line's words have to be converted before the next Take, or an error
  // would point at the wrong line.
  std::size_t current = 0;
};

NumberedLines CommentFree(const std::string& text, const std::string& name) {
  NumberedLines result;
  result.name = name;
  std::istringstream in(text);
  std::size_t number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // Cuts the line at the first '#', so a remark after the data goes too, and a line holding only
    // a comment becomes blank and is dropped below.
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    if (line.find_first_not_of(" \t\r") != std::string::npos)
      result.lines.emplace_back(number, line);
  }
  return result;
}

// The volume [Å^3] of unitcell.dat: a scale, then three lattice vectors.
double UnitCellVolume(const std::string& text, const std::string& name) {
  NumberedLines lines = CommentFree(text, name);
  const double scale = lines.Number(lines.Take(1)[0]);
  double a[3][3];
  for (auto& row : a) {
    const std::vector<std::string> words = lines.Take(3);
    // The scale multiplies each component, so it enters the volume cubed: scale 5 with the three
    // unit vectors gives 125 Å^3.
    for (int k = 0; k < 3; ++k) row[k] = scale * lines.Number(words[static_cast<std::size_t>(k)]);
  }
  // The determinant of the three vectors. Its sign depends on the order in which they are listed,
  // so the absolute value is taken.
  return std::abs(a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                  a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                  a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]));
}

// Only the first line that is neither blank nor a comment decides: "bandgap: 1.1" gives true, and
// a lone "1", as SC-FERMI's input begins, gives false. A text without any such line gives false.
bool LooksLikeYaml(const std::string& text) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    return line.find(':') != std::string::npos;
  }
  return false;
}

}  // namespace

DefectSystem ReadScFermiInput(const std::string& input, const std::string& dos,
                              const std::string& unitcell, const std::string& name) {
  NumberedLines lines = CommentFree(input, name);
  DefectSystem system;
  lines.Take(1);  // 1 or 2: the spins of totdos.dat's columns, which are summed either way
  system.electrons = lines.Number(lines.Take(1)[0]);
  system.gap = lines.Number(lines.Take(1)[0]);
  system.temperature = lines.Number(lines.Take(1)[0]);
  const int count = lines.Count(lines.Take(1)[0]);
  // The count sets the number of passes but reserves no memory. Each pass takes at least one line,
  // so a count larger than the file holds ends in Take's error.
  for (int s = 0; s < count; ++s) {
    // The head gives the name, the number of charge states and the sites, in that order. "Va 2 1"
    // is therefore followed by two lines of charge, energy and degeneracy, and the next head comes
    // after them. A name cannot contain a space, as the line is split there.
    const std::vector<std::string> head = lines.Take(3);
    DefectSpecies species;
    species.name = head[0];
    const int states = lines.Count(head[1]);
    species.sites = lines.Number(head[2]);
    for (int k = 0; k < states; ++k) {
      const std::vector<std::string> words = lines.Take(3);
      DefectChargeState state;
      state.charge = lines.Charge(words[0]);
      state.energy = lines.Number(words[1]);
      state.degeneracy = lines.Number(words[2]);
      species.states.push_back(state);
    }
    system.species.push_back(std::move(species));
  }
  // The pointer leads into system.species and lasts only until that vector grows, so the loops
  // below look the species up anew for each line. Of two species with one name the first is found.
  const auto find = [&system](const std::string& species) -> DefectSpecies* {
    for (DefectSpecies& each : system.species) {
      if (each.name == species) return &each;
    }
    return nullptr;
  };
  // Both closing sections may be left out, but the second is found only after the first. A file
  // that fixes single charge states and no whole species must therefore give 0 for the first: "0",
  // then "1", then "Va 2 1e17".
  if (!lines.Done()) {
    const int frozen = lines.Count(lines.Take(1)[0]);
    for (int f = 0; f < frozen; ++f) {
      const std::vector<std::string> words = lines.Take(2);
      DefectSpecies* species = find(words[0]);
      // A fixed total needs a species listed above, as it has no states to be shared among
      // otherwise. The next section differs: there an unknown name creates the species.
      if (species == nullptr) {
        throw EInvalidModel(Say(kDefectFileLine, {name, std::to_string(lines.current),
                                                  Say(kDefectScFermiUnknown, {words[0]})}));
      }
      species->fixedConcentration = lines.Number(words[1]);
    }
  }
  if (!lines.Done()) {
    const int frozenStates = lines.Count(lines.Take(1)[0]);
    for (int f = 0; f < frozenStates; ++f) {
      const std::vector<std::string> words = lines.Take(3);
      const int charge = lines.Charge(words[1]);
      const double concentration = lines.Number(words[2]);
      DefectSpecies* species = find(words[0]);
      if (species == nullptr) {
        // The new species starts with one site and no states; its state is added below. push_back
        // may move the elements, so the pointer is taken from the vector again.
        system.species.push_back(DefectSpecies{words[0], 1, {}, std::nullopt});
        species = &system.species.back();
      }
      DefectChargeState* state = nullptr;
      // Runs to the end without a break, so among several states of the same charge the last one
      // gets the concentration.
      for (DefectChargeState& each : species->states) {
        if (each.charge == charge) state = &each;
      }
      if (state == nullptr) {
        // The new state has energy 0 and degeneracy 1, the same defaults that YamlReader gives a
        // fixed state without them.
        species->states.push_back(DefectChargeState{charge, 0, 1, std::nullopt});
        state = &species->states.back();
      }
      state->fixedConcentration = concentration;
    }
  }
  system.dos = ReadDensityOfStates(dos, name);
  system.volume = UnitCellVolume(unitcell, name);
  // Runs after all three texts are read, since the check is given the complete system and not its
  // parts.
  if (const std::string problem = DefectSystemProblem(system); !problem.empty()) {
    throw EInvalidModel(name + ": " + problem);
  }
  return system;
}

DensityOfStates ReadDensityOfStates(const std::string& text, const std::string& name) {
  const NumberedLines lines = CommentFree(text, name);
  DensityOfStates dos;
  // Two forms are told apart here. Exactly two data lines with a comma in the first are a row of
  // energies and a row of states; anything else is read as columns, one energy a line, so a
  // two-line file split by spaces is still columns.
  if (lines.lines.size() == 2 && lines.lines[0].second.find(',') != std::string::npos) {
    for (const std::string& field : Fields(lines.lines[0].second, ','))
      dos.energy.push_back(FieldNumber(field, name));
    for (const std::string& field : Fields(lines.lines[1].second, ','))
      dos.states.push_back(FieldNumber(field, name));
  } else {
    for (const auto& [number, line] : lines.lines) {
      const std::vector<std::string> fields = Fields(line, ' ');
      if (fields.size() < 2 || fields.size() > 3) throw EInvalidModel(Say(kDefectDosFile, {name}));
      dos.energy.push_back(FieldNumber(fields[0], name));
      double states = 0;
      // One column or two, for one spin or both. Magnitudes are added, so a second spin written
      // below zero for plotting does not cancel the first: "0.5 1.2 -1.3" gives 2.5 states at
      // energy 0.5.
      for (std::size_t k = 1; k < fields.size(); ++k)
        states += std::abs(FieldNumber(fields[k], name));
      dos.states.push_back(states);
    }
  }
  // Rows of unequal length can only come from the two-line form, as the columns add one value to
  // each vector per line. The test for empty catches a file with no data in it.
  if (dos.energy.size() != dos.states.size() || dos.energy.empty()) {
    throw EInvalidModel(Say(kDefectDosFile, {name}));
  }
  return dos;
}

namespace {

DefectSystem ReadYamlSystem(const std::string& text, const std::string& name,
                            const std::string& folder) {
  const YamlReader read(name);
  YAML::Node root;
  try {
    root = YAML::Load(text);
  } catch (const YAML::Exception& error) {
    Refuse(name, error.mark, error.msg);
  }
  if (!root.IsMap()) Refuse(name, root.Mark(), Say(kDefectFileField, {"bandgap"}));
  DefectSystem system;
  system.gap = read.Number(root, "bandgap");
  system.temperature = read.Number(root, "temperature");
  system.electrons = read.Number(root, "nelect");
  system.volume = read.Number(root, "volume");
  // Lists in the file itself take precedence, and both are needed for that; with only one of them
  // the dos_file is tried, and without it the system is refused.
  if (root["dos"] && root["edos"]) {
    system.dos.states = read.States(root["dos"]);
    system.dos.energy = read.Numbers(root["edos"], "edos");
  } else if (const YAML::Node file = root["dos_file"]; file && file.IsScalar()) {
    // The name in dos_file is joined to the folder of the YAML file, so the pair can be moved
    // together and read from any working directory. An empty folder adds no prefix.
    std::string path = folder.empty() ? std::string() : folder + "/";
    path += file.as<std::string>();
    system.dos = ReadDensityOfStates(ReadTextFile(path, kMostDefectFileBytes), InputName(path));
  } else {
    Refuse(name, root.Mark(), Say(kDefectFileDos));
  }
  const YAML::Node species = root["defect_species"];
  if (!species || !species.IsSequence()) {
    Refuse(name, root.Mark(), Say(kDefectFileField, {"defect_species"}));
  }
  std::size_t states = 0;
  for (const YAML::Node& each : species) {
    system.species.push_back(read.Species(each));
    states += system.species.back().states.size();
    // Tested after each species, so reading stops soon after the limit is passed. As Species
    // accepts at most 100000 states itself, no more than 200000 are ever held, however many
    // aliases of one species the list contains.
    if (states > kMostChargeStates) {
      Refuse(name, each.Mark(), Say(kDefectTooMany, {std::to_string(kMostChargeStates)}));
    }
  }
  if (const std::string problem = DefectSystemProblem(system); !problem.empty()) {
    throw EInvalidModel(name + ": " + problem);
  }
  return system;
}

}  // namespace

DefectSystem ReadDefectYaml(const std::string& text, const std::string& name,
                            const std::string& folder) {
  try {
    return ReadYamlSystem(text, name, folder);
  } catch (const YAML::Exception& error) {
    // A node of another kind than the reader asks of it (a subscript of a list, say).
    Refuse(name, error.mark, error.msg);
  }
}

DefectSystem ReadDefectFile(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  const std::string text = ReadTextFile(path, kMostDefectFileBytes);
  // The length is tested first because size() - 5 would wrap around for a shorter path and make
  // compare throw. The suffix is matched exactly, so "a.TOML" goes on to the test of its text.
  if (path.size() >= 5 && path.compare(path.size() - 5, 5, ".toml") == 0) {
    return ReadDefectToml(text, InputName(path), folder);
  }
  // Decided by the text and not by the suffix, so a YAML file may have any name. What does not
  // look like YAML is taken for SC-FERMI's input, which needs its two companion files in the same
  // folder.
  if (LooksLikeYaml(text)) return ReadDefectYaml(text, InputName(path), folder);
  // SC-FERMI's: totdos.dat and unitcell.dat beside it.
  const std::string prefix = folder.empty() ? std::string() : folder + "/";
  return ReadScFermiInput(text, ReadTextFile(prefix + "totdos.dat", kMostDefectFileBytes),
                          ReadTextFile(prefix + "unitcell.dat", kMostDefectFileBytes),
                          InputName(path));
}
