/*
 * Describes every setting of the general model in one constant table and gives the functions that
 * look a setting up and read or write its text. An entry says where its value lives: in a
 * ModelTexts member, in a list member, or, when it has neither, in the map texts.numbers under its
 * key. The helpers before the table are plugged into it as function pointers: checks judge a
 * value's form, readName puts a name into a CarrierModel, and nameOf turns the model's choice back
 * into a name. Checks and readers share one convention: an empty string means no problem, anything
 * else is the message to show.
 */
#include "texts/model_settings.h"

#include <algorithm>

#include "number_texts/text_fields.h"
#include "texts/texts_messages.h"

namespace {

// A further species: "DE:N" or "DE:N:G".
std::string SpeciesFormProblem(const ModelSetting& setting, const std::string& value) {
  // Only the number of fields is judged here, not whether they are numbers: "45:1e15" has two and
  // "45:1e15:2" has three, so both pass, while "45" has one and is refused.
  if (const std::size_t fields = ColonFields(value).size(); fields < 2 || fields > 3) {
    // The message quotes the option as typed on the command line, such as "--donor", which is why
    // the dashes are put before the key.
    return Say(kSpeciesForm, {"--" + std::string(setting.key), value});
  }
  return {};
}

// A grid: "FROM:TO:STEP", or a kind before FROM:TO:COUNT.
std::string ReadMobility(const std::string& name, CarrierModel& model) {
  // An unknown name leaves the model as it was and returns a message that lists the known names;
  // the model is written only after the lookup succeeds.
  const std::optional<MobilityModel> mobility = FindMobilityModel(name);
  if (!mobility) return Say(kUnknownMobility, {name, MobilityModelNames()});
  model.mobility = *mobility;
  return {};
}

// The inverse of ReadMobility. None becomes an empty text, the same as a setting that was not
// given, so a model without mobility names nothing.
std::string MobilityOf(const CarrierModel& model) {
  return model.mobility == MobilityModel::None ? std::string()
                                               : std::string(MobilityModelName(model.mobility));
}

// Follows the same contract as ReadMobility: the model changes only for a known name, and the
// returned text is empty on success.
std::string ReadGapNarrowing(const std::string& name, CarrierModel& model) {
  const std::optional<GapNarrowing> narrowing = FindGapNarrowing(name);
  if (!narrowing) return Say(kUnknownGapNarrowing, {name, GapNarrowingNames()});
  model.gapNarrowing = *narrowing;
  return {};
}

// As in MobilityOf, the None choice is reported as an empty text and not as a name.
std::string GapNarrowingOf(const CarrierModel& model) {
  return model.gapNarrowing == GapNarrowing::None
             ? std::string()
             : std::string(GapNarrowingName(model.gapNarrowing));
}

// The dopant is optional in the model, so a successful read also turns it from unset to set; a
// failed read leaves it in its former state.
std::string ReadDopant(const std::string& name, CarrierModel& model) {
  const std::optional<Dopant> dopant = FindDopant(name);
  if (!dopant) return Say(kUnknownDopant, {name, DopantNames()});
  model.dopant = *dopant;
  return {};
}

// An unset dopant gives an empty text. The test has to come first, because dereferencing an empty
// optional is undefined.
std::string DopantOf(const CarrierModel& model) {
  return model.dopant ? std::string(DopantName(*model.dopant)) : std::string();
}

// A name the command line gives, read into a model of its own to see whether it is known.
std::string NameProblem(const ModelSetting& setting, const std::string& value) {
  // The scratch model takes the write that readName makes on success, so a check has no effect on
  // the caller's model. The setting must have a readName, since it is called without a null test;
  // the mobility, gap-narrowing and dopant entries, which use this check, each have one.
  CarrierModel scratch;
  return setting.readName(value, scratch);
}

// The setting is not needed, but the parameter stays so that the function fits the table's check
// member like the other checks.
std::string GridFormProblem(const ModelSetting&, const std::string& value) {
  // The grid is put into otherwise untouched ModelTexts, so the general check can be reused and
  // the user's other settings play no part in the answer.
  ModelTexts alone;
  alone.temperatures = value;
  return ModelTextsProblem(alone);
}

// The window's texts of the levels' doping dependence, the same for both kinds of species.
constexpr MessageKind kScreeningLabel{"α [meV·cm]", "α [meV·cm]"};
// The cube root of a density in cm^-3 is in cm^-1, so α in meV·cm gives a shift in meV. With ND +
// NA = 1e18 the root is 1e6, and α = 2e-5 lowers ΔE0 by 20 meV. Both language versions must state
// the same formula, and the donor and acceptor entries share this text.
constexpr MessageKind kScreeningTip{
    "この種類のすべての準位が ΔE = ΔE0 − α (ND + NA)^(1/3)、α は meV·cm (0 は濃度によらない)",
    "Every level of this kind: ΔE = ΔE0 − α (ND + NA)^(1/3), α in meV·cm (0: independent of "
    "doping)"};

// Every setting of the general model, in the order carrier-sweep's usage lists them; the
// settings only the window keeps (the custom material's name, its grid of 100 rows) stand where
// their neighbours do.
constexpr ModelSetting kModelSettings[] = {
    {.key = "material",
     .value = SettingValue::Name,
     .valueName = "NAME",
     .help = {"材料 (default, Si, Ge, GaAs など; carrier-sweep --list-materials が一覧), 合金, "
              "custom (既定 default)",
              "material (default, Si, Ge, GaAs, ...; carrier-sweep --list-materials lists them), "
              "alloy, custom (default default)"},
     .text = &ModelTexts::material},
    {.key = "x",
     .valueName = "X",
     .help = {"合金 (InGaAs, AlGaN, AlGaAs, SiGe) の組成 x (0 から 1; AlGaAs は 0.45, SiGe は 0.85 "
              "まで)",
              "an alloy's composition x (InGaAs, AlGaN, AlGaAs, SiGe; 0 to 1, AlGaAs to 0.45, SiGe "
              "to 0.85)"},
     .text = &ModelTexts::composition},
    {.key = "materials",
     .value = SettingValue::Path,
     .valueName = "FILE",
     .help = {"材料ファイル (TOML) を読み込む (繰り返せる; "
              "$XDG_CONFIG_HOME/carrier/materials/*.toml の後)",
              "read a materials file (TOML; may be repeated; after "
              "$XDG_CONFIG_HOME/carrier/materials/*.toml)"},
     .list = &ModelTexts::materialFiles,
     .fileKey = "materials",
     .keyword = false},
    {.key = "Eg0",
     .valueName = "EV",
     .help = {"custom の 0 K のバンドギャップ [eV] (ほかの材料ではその材料の値に代わる)",
              "custom: the band gap at 0 K [eV] (for another material, in place of its own)"},
     .text = &ModelTexts::Eg0},
    {.key = "alpha",
     .valueName = "EV_PER_K",
     .help = {"custom の Varshni の alpha [eV/K] (既定 0)",
              "custom: Varshni's alpha [eV/K] (default 0)"},
     .text = &ModelTexts::alpha},
    {.key = "beta",
     .valueName = "K",
     .help = {"custom の Varshni の beta [K] (既定 0)", "custom: Varshni's beta [K] (default 0)"},
     .text = &ModelTexts::beta},
    {.key = "me",
     .valueName = "RATIO",
     .help = {"custom の電子の状態密度有効質量比",
              "custom: the electrons' density-of-states effective mass ratio"},
     .text = &ModelTexts::me},
    {.key = "mh",
     .valueName = "RATIO",
     .help = {"custom の正孔の状態密度有効質量比",
              "custom: the holes' density-of-states effective mass ratio"},
     .text = &ModelTexts::mh},
    {.key = "Nc300",
     .valueName = "CM3",
     .help = {"custom の 300 K の Nc [cm-3] (--me/--mh の代わり)",
              "custom: Nc at 300 K [cm-3] (instead of --me/--mh)"},
     .text = &ModelTexts::Nc300},
    {.key = "Nv300",
     .valueName = "CM3",
     .help = {"custom の 300 K の Nv [cm-3]", "custom: Nv at 300 K [cm-3]"},
     .text = &ModelTexts::Nv300},
    {.key = "material-name",
     .value = SettingValue::Text,
     .text = &ModelTexts::materialName,
     .option = false,
     .keyword = false},
    {.key = "statistics",
     .value = SettingValue::Name,
     .valueName = "S",
     .help = {"boltzmann または fermi-dirac (既定 boltzmann)",
              "boltzmann or fermi-dirac (default boltzmann)"},
     .text = &ModelTexts::statistics},
    {.key = "constants",
     .value = SettingValue::Name,
     .valueName = "SET",
     .help = {"物理定数 codata (CODATA 2022) または fixed (既定: default は fixed, ほかは codata)",
              "physical constants codata (CODATA 2022) or fixed (default: fixed for default, "
              "codata for "
              "the others)"},
     .text = &ModelTexts::constants},
    {.key = "ionization",
     .value = SettingValue::Name,
     .valueName = "I",
     .help = {"incomplete, complete, または altermatt (高濃度のシリコン: Altermatt らの準位と"
              "局在する割合; --dopant がドナーを選ぶ) (既定 incomplete)",
              "incomplete, complete, or altermatt (silicon at high doping: Altermatt et al.'s "
              "levels and localized shares; --dopant names the donor) (default incomplete)"},
     .text = &ModelTexts::ionization},
    {.key = "gD",
     .valueName = "G",
     .help = {"--dED1/--ND1 のドナーの縮退度 (既定 1)",
              "degeneracy of the donor of --dED1/--ND1 (default 1)"},
     .text = &ModelTexts::gD},
    {.key = "gA",
     .valueName = "G",
     .help = {"--dEA1/--NA1 のアクセプタの縮退度 (既定 1)",
              "degeneracy of the acceptor of --dEA1/--NA1 (default 1)"},
     .text = &ModelTexts::gA},
    {.key = "gD-excited",
     .value = SettingValue::Text,
     .valueName = "G1:DE1",
     .help = {"ドナー 1 の励起状態 G1:ΔE1: gD(T) = gD + G1 exp(−ΔE1/kT)、ΔE1 は meV",
              "donor 1's excited state G1:DE1: gD(T) = gD + G1 exp(-DE1/kT), DE1 in meV"},
     .text = &ModelTexts::gDExcited},
    {.key = "gA-excited",
     .value = SettingValue::Text,
     .valueName = "G1:DE1",
     .help = {"アクセプタ 1 の励起状態 G1:ΔE1: gA(T) = gA + G1 exp(−ΔE1/kT)",
              "acceptor 1's excited state G1:DE1: gA(T) = gA + G1 exp(-DE1/kT)"},
     .text = &ModelTexts::gAExcited},
    {.key = "donor-screening",
     .valueName = "ALPHA",
     .help = {"ドナー準位の濃度依存 α [meV·cm]: ΔED = ΔED0 − α (ND + NA)^(1/3) (既定 0)",
              "the donor levels' doping dependence alpha [meV cm]: dED = dED0 - alpha (ND + "
              "NA)^(1/3) (default 0)"},
     .number = &CarrierModel::donorScreening,
     .jsonKey = "donor_screening_meV_cm",
     .windowRow = WindowRow::Donor,
     .windowStart = "0",
     .windowLabel = kScreeningLabel,
     .windowName = {"ドナー準位の濃度依存 α [meV·cm]",
                    "Doping dependence of donor levels α [meV·cm]"},
     .windowTip = kScreeningTip,
     .numberProblem = ScreeningProblem},
    {.key = "acceptor-screening",
     .valueName = "ALPHA",
     .help = {"アクセプタ準位の濃度依存 α [meV·cm] (既定 0)",
              "the acceptor levels' doping dependence alpha [meV cm] (default 0)"},
     .number = &CarrierModel::acceptorScreening,
     .jsonKey = "acceptor_screening_meV_cm",
     .windowRow = WindowRow::Acceptor,
     .windowStart = "0",
     .windowLabel = kScreeningLabel,
     .windowName = {"アクセプタ準位の濃度依存 α [meV·cm]",
                    "Doping dependence of acceptor levels α [meV·cm]"},
     .windowTip = kScreeningTip,
     .numberProblem = ScreeningProblem},
    {.key = "mobility",
     .value = SettingValue::Name,
     .valueName = "MODEL",
     .help = {"移動度のモデル: シリコンの masetti, arora, klaassen、または材料ファイルの material。"
              "出力に移動度, 導電率, 抵抗率, ホール係数の列を加える (既定 none)",
              "the mobility model: silicon's masetti, arora or klaassen, or the materials file's "
              "material; the outputs gain the columns of the mobilities, conductivity, resistivity "
              "and Hall coefficient (default none)"},
     .check = NameProblem,
     .readName = ReadMobility,
     .nameOf = MobilityOf},
    {.key = "gap-narrowing",
     .value = SettingValue::Name,
     .valueName = "MODEL",
     .help = {"ドーパントの全濃度によるバンドギャップの縮小 slotboom か del-alamo (既定 none)",
              "the band gap's narrowing by the total dopant density: slotboom or del-alamo "
              "(default none)"},
     .check = NameProblem,
     .readName = ReadGapNarrowing,
     .nameOf = GapNarrowingOf},
    {.key = "dopant",
     .value = SettingValue::Name,
     .valueName = "NAME",
     .help = {"ドーパント phosphorus, arsenic, boron (移動度のモデルと抵抗率の換算が区別する)",
              "the dopant phosphorus, arsenic or boron (which the mobility models and the "
              "resistivity conversion tell apart)"},
     .check = NameProblem,
     .readName = ReadDopant,
     .nameOf = DopantOf},
    {.key = "donor",
     .value = SettingValue::Text,
     .valueName = "DE:N[:G]",
     .help = {"ドナーをもう 1 種 (meV, cm-3, 縮退度 既定 1); 繰り返し可",
              "one more donor (meV, cm-3, degeneracy default 1); may be repeated"},
     .list = &ModelTexts::donors,
     .fileKey = "donors",
     .keyword = false,
     .check = SpeciesFormProblem},
    {.key = "acceptor",
     .value = SettingValue::Text,
     .valueName = "DE:N[:G]",
     .help = {"アクセプタをもう 1 種; 繰り返し可", "one more acceptor; may be repeated"},
     .list = &ModelTexts::acceptors,
     .fileKey = "acceptors",
     .keyword = false,
     .check = SpeciesFormProblem},
    {.key = "temperatures",
     .value = SettingValue::Text,
     .valueName = "GRID",
     .help = {"温度の格子 [K]: FROM:TO:STEP, log:FROM:TO:COUNT, inverse:FROM:TO:COUNT (既定 "
              "10:1000:10)",
              "the temperature grid [K]: FROM:TO:STEP, log:FROM:TO:COUNT, inverse:FROM:TO:COUNT "
              "(default "
              "10:1000:10)"},
     .text = &ModelTexts::temperatures,
     .keyword = false,
     .check = GridFormProblem},
    {.key = "temperature-list",
     .value = SettingValue::Path,
     .valueName = "FILE",
     .help = {"温度の一覧のファイル (1 行に 1 つ, # 以降は注釈)",
              "a file listing the temperatures (one a line, # starts a comment)"},
     .text = &ModelTexts::temperatureList},
    {.key = "grid-kind",
     .value = SettingValue::Name,
     .text = &ModelTexts::gridKind,
     .option = false,
     .keyword = false},
    {.key = "first-temperature",
     .text = &ModelTexts::firstTemperature,
     .option = false,
     .keyword = false},
    {.key = "temperature-step",
     .text = &ModelTexts::temperatureStep,
     .option = false,
     .keyword = false},
    {.key = "last-temperature",
     .text = &ModelTexts::lastTemperature,
     .option = false,
     .keyword = false},
};

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it and pointers to its entries. Iterating gives the settings in table order.
std::span<const ModelSetting> ModelSettings() { return kModelSettings; }

// The key must match exactly, including case and hyphens: "gap-narrowing" is found, while its
// keyword form "gap_narrowing" gives nullptr. Keys therefore have to be unique, since the first
// match wins.
const ModelSetting* FindModelSetting(std::string_view key) {
  const auto found =
      std::find_if(std::begin(kModelSettings), std::end(kModelSettings),
                   [key](const ModelSetting& setting) { return setting.key == key; });
  // Iterating over a plain array yields pointers, so the match can be returned as it is; the end
  // pointer must not leave this function, as it refers to no entry.
  return found == std::end(kModelSettings) ? nullptr : found;
}

// Returns a copy of the setting's text, or nullopt when it was not given; an empty string that was
// stored comes back as an empty string. Settings kept in a list, such as "donor", are not looked
// up in their list member here.
std::optional<std::string> SettingText(const ModelTexts& texts, const ModelSetting& setting) {
  if (setting.text != nullptr) return texts.*setting.text;
  // Despite its name, the map also holds names: "mobility", "gap-narrowing" and "dopant" have no
  // text member, so their texts are stored here beside those of the two screening numbers.
  if (const auto found = texts.numbers.find(setting.key); found != texts.numbers.end()) {
    return found->second;
  }
  return std::nullopt;
}

// The counterpart of SettingText: it picks the storage by the same test on setting.text, so a text
// written here is the one read back there. Passing nullopt takes the setting back to not given.
void SetSettingText(ModelTexts& texts, const ModelSetting& setting,
                    std::optional<std::string> text) {
  if (setting.text != nullptr) {
    // The whole optional is assigned, so nullopt clears the member without a separate branch.
    texts.*setting.text = std::move(text);
  } else if (text) {
    // Replaces an earlier text under the same key; a plain insert would keep the old one.
    texts.numbers.insert_or_assign(std::string(setting.key), std::move(*text));
  } else {
    // The entry is removed and not left empty, because SettingText reports any entry it finds as
    // given. Erasing a key that is not there does nothing.
    texts.numbers.erase(std::string(setting.key));
  }
}

// Replaces each hyphen with an underscore and leaves the rest alone, including case: "gD-excited"
// becomes "gD_excited" and "Nc300" stays the same. Two keys that differed only in hyphen and
// underscore would end up with the same keyword.
std::string KeywordOfKey(std::string_view key) {
  std::string keyword(key);
  std::replace(keyword.begin(), keyword.end(), '-', '_');
  return keyword;
}

// Gives a keyword for any entry without looking at setting.keyword, so a caller that wants to
// leave out entries marked false there has to test the flag itself.
std::string KeywordOf(const ModelSetting& setting) { return KeywordOfKey(setting.key); }
