/*
 * Defines a constant table whose rows pair the texts shown for one fit setting with a function
 * that parses the user's text for it. ReadHallSettings walks the rows, looks each key up in the
 * texts it is given and has the row's reader write its figure into one HallSettings, so a figure
 * without a text keeps the value it was constructed with. The mobility rows come from one template
 * that takes the member to fill as an argument. The table never changes at run time, so calls need
 * no particular order.
 */
#include "settings/fit_setting_table.h"

#include "number_texts/number_parse.h"
#include "settings/settings_messages.h"
#include "texts/model_settings.h"

namespace {

// Kept at namespace scope because a row stores its address in windowError: a constexpr table needs
// an address fixed at compile time, and the message must live as long as the table.
constexpr MessageKind kMobilityRatioField{
    "移動度比 b は B, lin:B0:B1, pow:B300:K のどれかで、300 K で正の値にしてください: %1",
    "The mobility ratio b is B, lin:B0:B1 or pow:B300:K, positive at 300 K: %1"};

constexpr MessageKind kMobilityField{"移動度のべき則の値は数にしてください: %1",
                                     "A mobility's power law takes numbers: %1"};

// A figure of the mobilities' power laws, which fits of the conductivity with the Hall coefficient
// take: the start of its parameter.
template <double PowerLawMobilities::*figure>
void ReadMobilityFigure(const std::string& text, std::string_view separator, HallSettings& hall) {
  // The member is a template argument rather than a captured value, which makes each instantiation
  // a plain function that fits the `read` pointer. With &PowerLawMobilities::kN, the text "1.5"
  // read with "." sets hall.mobilities.kN to 1.5.
  hall.mobilities.*figure = ParseDouble(text, separator);
}

// Fills in what the mobility rows have in common: they serve only Hall coefficients fitted with
// the conductivity, share one error message, and show their help as the tooltip too. Designated
// initializers must follow the order in which FitSetting declares its members, so a new member has
// to be set at its declared place. Members left out, such as notJoint and drawsModelAlone, keep
// their false defaults.
template <double PowerLawMobilities::*figure>
constexpr FitSetting MobilitySetting(std::string_view key, std::string_view valueName,
                                     std::string_view parameter, MessageKind help,
                                     std::string_view start, MessageKind label, int width) {
  return {.key = key,
          .valueName = valueName,
          .help = help,
          .start = start,
          .parameter = parameter,
          .hallOnly = true,
          .jointOnly = true,
          .withoutData = &kHallOptionsWithoutData,
          .read = ReadMobilityFigure<figure>,
          .windowLabel = label,
          .windowTip = help,
          .windowWidth = width,
          .windowKeepsWidth = true,
          .windowError = &kMobilityField};
}

// `start` is only a text to show; ReadHallSettings does not use it, so a changed default has to be
// changed in HallSettings as well. The lambdas capture nothing, since `read` is a bare function
// pointer. hall-factor leaves hallOnly false because it also scales density data.
constexpr FitSetting kFitSettings[] = {
    {.key = "hall-factor",
     .valueName = "R",
     .help =
         {"ホール因子 r_H: データは n / r_H。R (一定), lin:R0:R1, pow:R300:K, または散乱の極限 "
          "3pi/8 (音響フォノン), 315pi/512 (イオン化不純物) (既定 1); --fit-params の rH は R, R0, "
          "R300 を当てはめます",
          "the Hall factor r_H: the data are n / r_H; R (constant), lin:R0:R1, pow:R300:K, or "
          "the scattering limits 3pi/8 (acoustic phonons) and 315pi/512 (ionized impurities) "
          "(default 1); rH in --fit-params fits R, R0 or R300"},
     .start = "1",
     .parameter = "rH",
     .withoutData = &kFitParamsWithoutData,
     .read = [](const std::string& text, std::string_view separator,
                HallSettings& hall) { hall.hallFactor = ReadHallFactor(text, separator); },
     .windowLabel = {"ホール因子 r_H", "Hall factor r_H"},
     .windowTip = {"ホール因子 r_H: 測定の密度は n / r_H (既定 1)",
                   "The Hall factor r_H: the measured densities are n / r_H (default 1)"},
     .windowWidth = 80},
    {.key = "mobility-ratio",
     .valueName = "B",
     .help = {"ホール係数の移動度比 b = μn/μp: B (一定), lin:B0:B1 (B0 + B1·T/K), pow:B300:K "
              "(B300·(T/300 K)^K)。既定 1; --fit-params の b は B, B0, B300 を当てはめます",
              "the mobility ratio b = mu_n/mu_p of Hall coefficients: B (constant), lin:B0:B1 "
              "(B0 + B1 T/K) or pow:B300:K (B300 (T/300 K)^K); default 1; b in --fit-params fits "
              "B, B0 or B300"},
     .start = "1",
     .parameter = "b",
     .hallOnly = true,
     .notJoint = true,
     .withoutData = &kHallOptionsWithoutData,
     .drawsModelAlone = true,
     .read = [](const std::string& text, std::string_view separator,
                HallSettings& hall) { hall.mobilityRatio = ReadMobilityRatio(text, separator); },
     .windowLabel = {"移動度比 b", "Mobility ratio b"},
     .windowTip = {"b = μn/μp: B (一定), lin:B0:B1 (B0 + B1·T/K), pow:B300:K (B300·(T/300 K)^K)",
                   "b = μn/μp: B (constant), lin:B0:B1 (B0 + B1·T/K), pow:B300:K (B300·(T/300 "
                   "K)^K)"},
     .windowWidth = 110,
     .windowError = &kMobilityRatioField},
    MobilitySetting<&PowerLawMobilities::muN300>(
        "mu-n300", "MU", "mu_n300",
        {"電子の移動度の 300 K の値 mu_n300 [cm2/Vs] (既定 1000)",
         "the electrons' mobility at 300 K, mu_n300 [cm2/Vs] (default 1000)"},
        "1000", {"μn300", "μn300"}, 64),
    MobilitySetting<&PowerLawMobilities::kN>(
        "k-n", "K", "k_n",
        {"電子の移動度のべき: mu_n300 (T/300 K)^-k_n (既定 1.5)",
         "the power of the electrons' mobility: mu_n300 (T/300 K)^-k_n (default 1.5)"},
        "1.5", {"k_n", "k_n"}, 48),
    MobilitySetting<&PowerLawMobilities::muP300>(
        "mu-p300", "MU", "mu_p300",
        {"正孔の移動度の 300 K の値 mu_p300 [cm2/Vs] (既定 400)",
         "the holes' mobility at 300 K, mu_p300 [cm2/Vs] (default 400)"},
        "400", {"μp300", "μp300"}, 64),
    MobilitySetting<&PowerLawMobilities::kP>(
        "k-p", "K", "k_p",
        {"正孔の移動度のべき: mu_p300 (T/300 K)^-k_p (既定 1.5)",
         "the power of the holes' mobility: mu_p300 (T/300 K)^-k_p (default 1.5)"},
        "1.5", {"k_p", "k_p"}, 48),
};

}  // namespace

// The span views a static array, so it stays valid for the whole run and callers may keep pointers
// to its rows.
std::span<const FitSetting> FitSettingTable() { return kFitSettings; }

std::string FitSettingKeyword(const FitSetting& setting) { return KeywordOfKey(setting.key); }

HallSettings ReadHallSettings(const FitSettingTexts& texts, std::string_view separator, bool hall) {
  HallSettings settings;
  for (const FitSetting& setting : kFitSettings) {
    // Skipped before the lookup, so the text of such a setting is not even parsed: without Hall
    // data a malformed mobility-ratio raises no error, and only hall-factor is read. jointOnly and
    // notJoint are not consulted here.
    if (setting.hallOnly && !hall) continue;
    // The map's std::less<> comparator lets a string_view key be looked up without building a
    // string. A key in `texts` that matches no row is passed over silently.
    if (const auto found = texts.find(setting.key); found != texts.end()) {
      // An exception from a reader leaves the function, so a caller never receives half-read
      // settings.
      setting.read(found->second, separator, settings);
    }
  }
  return settings;
}
