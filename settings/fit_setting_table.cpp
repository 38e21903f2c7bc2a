#include "settings/fit_setting_table.h"

#include "number_texts/number_parse.h"
#include "settings/settings_messages.h"
#include "texts/model_settings.h"

namespace {

constexpr MessageKind kMobilityRatioField{
    "移動度比 b は B, lin:B0:B1, pow:B300:K のどれかで、300 K で正の値にしてください: %1",
    "The mobility ratio b is B, lin:B0:B1 or pow:B300:K, positive at 300 K: %1"};

constexpr FitSetting kFitSettings[] = {
    {.key = "hall-factor",
     .valueName = "R",
     .help = {"ホール係数 r_H: データは n / r_H (既定 1)",
              "the Hall factor r_H: the data are n / r_H (default 1)"},
     .start = "1",
     .parameter = "rH",
     .withoutData = &kFitParamsWithoutData,
     .read = [](const std::string& text, std::string_view separator,
                HallSettings& hall) { hall.hallFactor = ParseDouble(text, separator); },
     .windowLabel = {"ホール係数 r_H", "Hall factor r_H"},
     .windowTip = {"ホール係数 r_H: 測定の密度は n / r_H (既定 1)",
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
};

}  // namespace

std::span<const FitSetting> FitSettingTable() { return kFitSettings; }

std::string FitSettingKeyword(const FitSetting& setting) { return KeywordOfKey(setting.key); }

HallSettings ReadHallSettings(const FitSettingTexts& texts, std::string_view separator, bool hall) {
  HallSettings settings;
  for (const FitSetting& setting : kFitSettings) {
    if (setting.hallOnly && !hall) continue;
    if (const auto found = texts.find(setting.key); found != texts.end()) {
      setting.read(found->second, separator, settings);
    }
  }
  return settings;
}
