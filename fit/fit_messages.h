/*
 * Holds the Japanese and English texts for measured data, Hall data and fits in one table, an
 * X-macro whose rows give a constant's name and its two texts. The table is expanded twice, first
 * into one MessageKind constant a row and then into an array of those constants, so a row added or
 * removed changes both together. The marks %1, %2 and so on stand for the parameters by number,
 * not by position: kFitWarnStreaks names %2 before %1 in Japanese and the other way round in
 * English. A renumbered mark must therefore change in both texts and wherever the message is
 * filled in.
 */
#pragma once

#include <array>

#include "base/message.h"

// The messages of measured data, Hall data and fits, in both languages.
#define CARRIER_FIT_MESSAGES(X)                                                                                                      \
  X(kMeasuredDataLine, "測定データ '%1' の %2 行目: %3", "Measured data '%1', line %2: %3")                                          \
  X(kMeasuredHeading,                                                                                                                \
    "見出しには温度 (T_K か T_C) と値 (n_cm3, p_cm3, n_m3, p_m3, RH_cm3C, RH_m3C, VH_V, VH_mV "                            \
    "のどれか) "                                                                                                                 \
    "の列が要ります",                                                                                                                \
    "The heading needs a temperature column (T_K or T_C) and a value column (n_cm3, p_cm3, n_m3, "                                   \
    "p_m3, RH_cm3C, RH_m3C, VH_V or VH_mV)")                                                                                         \
  X(kMeasuredTwoOrThree, "列は 2 つか 3 つです", "A line has 2 or 3 columns")                                                        \
  X(kMeasuredColumnCount, "列の数が %1 です (%2 列のはず)", "%1 columns (%2 expected)")                                              \
  X(kMeasuredTooManyRows, "行が多すぎます (%1 行まで)", "Too many lines (at most %1)")                                               \
  X(kMeasuredNotANumber, "数として読めません: %1", "Not a number: %1")                                                               \
  X(kMeasuredTemperature, "温度は正にしてください: %1", "The temperature must be positive: %1")                                      \
  X(kMeasuredDensity, "密度は正の有限の値にしてください: %1",                                                                        \
    "The density must be positive and finite: %1")                                                                                   \
  X(kMeasuredSigma, "sigma_rel は正にしてください: %1", "sigma_rel must be positive: %1")                                            \
  X(kMeasuredSigmaTooSmall,                                                                                                          \
    "sigma_rel %1 は小さすぎます: 密度をこれより精しく測ることはできず、"                                  \
    "モデルの計算の精度も超えます (%2 以上)",                                                                                        \
    "sigma_rel %1 is too small: no density is measured, nor the model computed, that closely "                                       \
    "(at least %2)")                                                                                                                 \
  X(kMeasuredEmpty, "測定データ '%1' に測定点がありません", "Measured data '%1' hold no point")                                      \
  X(kMeasuredPoint, "測定点 %1: %2", "Point %1: %2")                                                                                 \
  X(kMeasuredLengths, "温度、値、sigma_rel の数がそろいません (%1, %2, %3)",                                                         \
    "The temperatures, the values and sigma_rel differ in length (%1, %2, %3)")                                                      \
  X(kMeasuredNoPoint, "測定点がありません", "There is no point")                                                                     \
  X(kMeasuredTooManyPoints, "測定点が多すぎます (%1 点まで)", "Too many points (at most %1)")                                        \
  X(kNotDeterminedCompensating,                                                                                                      \
    "%1 はこのデータでは決まりません: %2 が %1 に近づく測定点がありません",                                                          \
    "The data do not determine %1: no point has %2 near %1")                                                                         \
  X(kNotDeterminedError, "%1 はこのデータでは決まりません: 標準誤差が値を超えます",                                                  \
    "The data do not determine %1: its standard error exceeds its value")                                                            \
  X(kNoParametersToFit, "当てはめるパラメータを指定してください (dED1, ND1, dEA1, NA1, ...)",                                        \
    "Name the parameters to fit (dED1, ND1, dEA1, NA1, ...)")                                                                        \
  X(kParameterTwice, "%1 が 2 度指定されています", "%1 is given twice")                                                              \
  X(kTooFewPoints,                                                                                                                   \
    "測定点が %1 点では %2 個のパラメータを当てはめられません (%3 点以上が要ります)",                                                \
    "%1 points cannot fit %2 parameters (%3 or more are needed)")                                                                    \
  X(kFitTooLong,                                                                                                                     \
    "この当てはめは数分かかります: %1 点 × 不純物 %2 種 × (パラメータ %3 + 2) = %4 が上限 %5 "          \
    "を超えます。"                                                                                                             \
    "点を間引くか、パラメータを減らしてください",                                                                                    \
    "This fit would take minutes: %1 points x %2 species x (%3 parameters + 2) = %4 passes the "                                     \
    "limit %5; "                                                                                                                     \
    "thin the points or free fewer parameters")                                                                                      \
  X(kStartAboveZero,                                                                                                                 \
    "%1 を当てはめるには 0 より大きい初期値が要ります (データから推定もできます)",                                                   \
    "Fitting %1 needs a start above 0 (or a start estimated from the data)")                                                         \
  X(kNoFitWorkspace, "当てはめの作業領域を確保できません", "No memory for the fit's workspace")                                      \
  X(kFitStopped, "中止しました", "Stopped")                                                                                          \
  X(kFitIterations, "反復が %1 回で収束しません", "No convergence in %1 iterations")                                                 \
  X(kFitNoProgress, "当てはめが進みません (%1)", "The fit makes no progress (%1)")                                                   \
  X(kFitOutOfRange, "%1 = %2 %3 は物理的にありうる範囲の外です",                                                                     \
    "%1 = %2 %3 lies outside what it can physically be")                                                                             \
  X(kFitUnsolvable, "モデルが解けない値で当てはめが止まりました",                                                                    \
    "The fit ended at values where the model cannot be solved")                                                                      \
  X(kMobilityRatioForm,                                                                                                              \
    "--mobility-ratio は B, lin:B0:B1, pow:B300:K のどれかで、300 K で正の値です: %1",                                               \
    "--mobility-ratio is B, lin:B0:B1 or pow:B300:K, positive at 300 K: %1")                                                         \
  X(kGeometryQuantity, "--%1 は正の数に単位を付けたものです: %2",                                                                    \
    "--%1 is a positive number with its unit: %2")                                                                                   \
  X(kHallVoltageNeedsGeometry, "ホール電圧には --current, --field, --thickness が要ります",                                          \
    "A Hall voltage needs --current, --field and --thickness")                                                                       \
  X(kMeasuredHall, "ホール係数は有限の値にしてください: %1",                                                                         \
    "The Hall coefficient must be finite: %1")                                                                                       \
  X(kMeasuredSigmaAbsolute, "sigma は正にしてください: %1", "sigma must be positive: %1")                                            \
  X(kMeasuredConductivity, "抵抗率と導電率は正の有限の値にしてください: %1",                                                         \
    "A resistivity or conductivity must be positive and finite: %1")                                                                \
  X(kBarNeedsGeometry, "試料の電圧 Vsample_V には --current, --length, --width, --thickness が要ります",                             \
    "A sample's voltage Vsample_V needs --current, --length, --width and --thickness")                                              \
  X(kVanDerPauwNeedsThickness, "van der Pauw の抵抗 Rvdp1_ohm, Rvdp2_ohm には 2 つとも、そして --thickness が要ります",              \
    "Van der Pauw's resistances need both columns, Rvdp1_ohm and Rvdp2_ohm, and --thickness")                                       \
  X(kVanDerPauwResistance, "van der Pauw の抵抗は正の有限の値にしてください: %1",                                                     \
    "Van der Pauw's resistances must be positive and finite: %1")                                                                   \
  X(kHallFactorForm, "ホール因子 r_H は R, lin:R0:R1, pow:R300:K, 3pi/8, 315pi/512 のどれかで、300 K で正の値にしてください: %1",     \
    "The Hall factor r_H is R, lin:R0:R1, pow:R300:K, 3pi/8 or 315pi/512, positive at 300 K: %1")                                   \
  X(kHallFactorNotPositiveAt, "ホール因子 r_H が %1 K で正ではありません: %2", "The Hall factor r_H is not positive at %1 K: %2")   \
  X(kConductivityLengths, "%1 点に対して、導電率が %2 個、その不確かさが %3 個あります",                                          \
    "For %1 points the conductivity has %2 values and its uncertainty %3")                                                          \
  X(kConductivityWithHall, "導電率はホール係数のデータとともに与えてください",                                                     \
    "The conductivity goes with Hall coefficients")                                                                                 \
  X(kMeasuredRhoRel, "rho_rel は正の値にしてください: %1", "rho_rel must be positive: %1")                                          \
  X(kHallStartFromData,                                                                                                              \
    "--fit-start data は密度のデータから推定します: ホール係数では開始値を与えてください",                                           \
    "--fit-start data estimates from densities: for Hall coefficients give the start values")                                        \
  X(kMobilityRatioNotPositiveAt, "移動度比 b = μn/μp は測定のどの温度でも正です: T = %1 K で %2",                                    \
    "The mobility ratio b = μn/μp must be positive at every measured temperature: %2 at T = %1 K")                                   \
  X(kMeasuredHallZero, "ホール係数が 0 では sigma_rel の不確かさも 0 になります: %1",                                                \
    "A Hall coefficient of 0 leaves sigma_rel no uncertainty: %1")                                                                   \
  X(kMeasuredHallBeyondRange,                                                                                                        \
    "ホール電圧 %1 は試料の電流、磁束密度、厚さで R_H = %2 cm³/C になり、数の範囲を外れます",                                        \
    "The Hall voltage %1 gives R_H = %2 cm³/C with the sample's current, field and thickness: "                                     \
    "beyond "                                                                                                                        \
    "the range of numbers")                                                                                                          \
  X(kMobilityRatioUse, "b はホール係数のデータでだけ当てはめられます",                                                               \
    "b can be fitted only to Hall coefficients")                                                                                     \
  X(kAnalysisNeedsHall,                                                                                                              \
    "点ごとの解析はホール係数 (RH_cm3C, RH_m3C, VH_V, VH_mV) のデータのものです: 密度は --fit-params で当てはめてください",          \
    "The point-by-point analysis is of Hall data (RH_cm3C, RH_m3C, VH_V, VH_mV): fit densities with --fit-params")                  \
  X(kRatioFromMobilities,                                                                                                            \
    "導電率とともに当てはめるときは b は移動度から決まります: b の代わりに mu_n300, mu_p300 を当てはめてください",                   \
    "With the conductivity the mobilities give b: fit mu_n300 and mu_p300 in place of b")                                          \
  X(kMobilitiesFromModel, "--mobility のモデルが移動度を与えるので %1 は当てはめられません",                                          \
    "%1 cannot be fitted: the mobility model of --mobility gives the mobilities")                                                   \
  X(kMobilitiesUse, "%1 はホール係数と導電率 (または抵抗率) のデータでだけ当てはめられます",                                          \
    "%1 can be fitted only to Hall coefficients with the conductivity (or resistivity)")                                            \
  X(kFitWarnChi2,                                                                                                                    \
    "χ²/自由度 = %1: 与えた sigma_rel が正しければ、これほどのずれが偶然に起こる確率は %2 です。" \
    "モデルはデータを誤差の範囲で表していません",                                                                                    \
    "chi2/dof = %1: with the sigma_rel given, a misfit this large happens by chance with "                                           \
    "probability "                                                                                                                   \
    "%2; the model does not describe the data within their errors")                                                                  \
  X(kFitWarnStreaks,                                                                                                                 \
    "残差の符号が長く続きます (%2 点に %1 の連、偶然なら約 %3): "                                              \
    "モデルの形がデータの形と合っていません",                                                                                        \
    "The residuals run in long streaks of one sign (%1 runs in %2 points, about %3 by chance): "                                     \
    "the "                                                                                                                           \
    "model's shape misses the data's")                                                                                               \
  X(kFitWarnCorrelation,                                                                                                             \
    "%1 と %2 の相関が %3 です: データが決めるのはこの 2 つの組み合わせだけです",                                                    \
    "%1 and %2 are correlated by %3: the data determine only a combination of the two")                                              \
  X(kFitWarnBound, "%1 は取りうる範囲の端で止まりました (%2 %3)",                                                                    \
    "%1 stopped at the edge of its range (%2 %3)")                                                                                   \
  X(kFitWarnOtherMinimum,                                                                                                            \
    "別の開始値からの当てはめが、ほぼ同じよさの別の極小に着きました (χ² = %1、こちらは %2): %3",                                     \
    "A fit from another start ended at a distinct minimum that fits about as well (chi2 = %1 "                                       \
    "against %2): "                                                                                                                  \
    "%3")                                                                                                                            \
  X(kFitErrorsScaled, "sigma_rel がないため、標準誤差は √(χ²/自由度) = %1 倍してあります",                                           \
    "No sigma_rel given: the standard errors are scaled by sqrt(chi2/dof) = %1")                                                     \
  X(kFitNotDetermined, "決まりません", "not determined")                                                                             \
  X(kFitDegreesOfFreedom, "自由度", "degrees of freedom")                                                                             \
  X(kFitNotConverging, "当てはめが収束しません: %1", "The fit does not converge: %1")                                                 \
  X(kFitLastValues, "最後に達した値:", "The last values reached:")

// Turns a row into a definition: kMeasuredSigma becomes an inline constexpr MessageKind of that
// name, initialised with its Japanese text and then its English one. The order of the two must
// match the table's columns and MessageKind's members, since both are plain string literals and
// nothing in the row tells them apart. A text split over several literals is still one argument,
// because adjacent literals are joined and only a comma outside the quotes separates arguments.
// Being inline, the constants can be defined in a header that several sources include.
#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
// Must come before kFitMessages, whose initialiser uses the names defined here. There is no
// semicolon after the call because each expanded row brings its own. The constants land in the
// global namespace, so a row's name must not clash with one from another header included in the
// same source. The helper macro is undefined straight after use, while CARRIER_FIT_MESSAGES has to
// stay defined for the second expansion. There each row gives its name and a comma, the last comma
// being allowed in a braced list, and std::array deduces its length from the number of rows.
CARRIER_FIT_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kFitMessages{CARRIER_FIT_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
