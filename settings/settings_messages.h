/*
 * Keeps the texts as one macro list that is expanded twice: once into a MessageKind constant per
 * row, then into an array of those constants, so a new row needs no second entry elsewhere. A row
 * gives the name, the Japanese text and the English text. The number in %1 or %2 is a position in
 * the list of values handed to Say, not the order of appearance: kUnknownLanguage receives the
 * refused value first and the known codes second, though its texts show the codes first.
 * Reordering a caller's values therefore means renumbering both texts.
 */
#pragma once

#include <array>

#include "base/message.h"

// The texts of the options both programs share and of the materials list, in both languages.
#define CARRIER_SETTINGS_MESSAGES(X)                                                                           \
  X(kUnknownArgument, "不明な引数です: %1", "Not an option: %1")                                               \
  X(kUnknownOption, "不明なオプションです: --%1", "Unknown option: --%1")                                      \
  X(kOptionTakesNoValue, "--%1 は値をとりません", "--%1 takes no value")                                       \
  X(kOptionWithoutValue, "値がありません: %1", "No value for %1")                                              \
  X(kHelpDonorEnergy, "ドナーのイオン化エネルギー ΔED1[meV] (既定 39)",                                        \
    "donor ionization energy ΔED1 [meV] (default 39)")                                                         \
  X(kHelpDonorConcentration, "ドナー濃度 ND1[cm-3] (既定 1e16)",                                               \
    "donor concentration ND1 [cm-3] (default 1e16)")                                                           \
  X(kHelpAcceptorEnergy, "アクセプタのイオン化エネルギー ΔEA1[meV] (既定 45)",                                 \
    "acceptor ionization energy ΔEA1 [meV] (default 45)")                                                      \
  X(kHelpAcceptorConcentration, "アクセプタ濃度 NA1[cm-3] (既定 1e10)",                                        \
    "acceptor concentration NA1 [cm-3] (default 1e10)")                                                        \
  X(kHelpSeparator, "小数点の文字 (既定は地域の設定: LC_ALL, LC_NUMERIC, LANG)",                               \
    "the decimal separator (default: the regional setting of LC_ALL, LC_NUMERIC, LANG)")                       \
  X(kUnusableSeparator, "小数点には数字・符号・E・空白・;・: 以外の 1 文字を指定してください: %1",             \
    "The decimal separator is one character other than a digit, a sign, E, a space, \";\" or "                 \
    "\":\": %1")                                                                                               \
  X(kHelpData, "測定データ (T_K と n_cm3 または p_cm3) の曲線",                                                \
    "a measured curve (T_K and n_cm3 or p_cm3)")                                                               \
  X(kHelpFitParams,                                                                                            \
    "測定データに当てはめるパラメータ dED1, ND1, dEA1, NA1, dED2, ..., %1 (\",\" か \";\" で区切る)",           \
    "the parameters fitted to the measured data: dED1, ND1, dEA1, NA1, dED2, ..., %1 (separated by "         \
    "\",\" or \";\")")                                                                                          \
  X(kNoFitParameters, "--fit-params にパラメータの名前を指定してください: %1",                                 \
    "--fit-params takes the names of parameters: %1")                                                          \
  X(kHelpFitStart, "当てはめの初期値: given (入力の値) または data (データから推定)",                          \
    "where the fit starts: given (the inputs) or data (estimated from the data)")                              \
  X(kUnknownFitStart, "--fit-start は given か data です: %1", "--fit-start is given or data: %1")             \
  X(kFitParamsWithoutData, "--fit-params, --fit-start と %1 は --data と使います",                             \
    "--fit-params, --fit-start and %1 go with --data")                                                         \
  X(kHallOptionsWithoutData,                                                                                   \
    "--mobility-ratio, --current, --field, --thickness は --data と使います",                                  \
    "--mobility-ratio, --current, --field and --thickness go with --data")                                     \
  X(kHelpCurrent, "ホール電圧 (VH_V, VH_mV) と試料の電圧 (Vsample_V) の測定電流: A, mA, uA, µA (数だけなら A)", \
    "the current of a Hall voltage (VH_V, VH_mV) and of a sample's voltage (Vsample_V): A, mA, uA or µA (a "  \
    "bare number: A)")                                                                                         \
  X(kHelpLength, "試料の電圧 (Vsample_V) の端子の間の長さ: m, cm, mm, um, µm (数だけなら m)",                  \
    "the length between the contacts of a sample's voltage (Vsample_V): m, cm, mm, um or µm (a bare number: "  \
    "m)")                                                                                                      \
  X(kHelpWidth, "試料の電圧 (Vsample_V) の試料の幅: m, cm, mm, um, µm (数だけなら m)",                         \
    "the sample's width for a sample's voltage (Vsample_V): m, cm, mm, um or µm (a bare number: m)")           \
  X(kHelpField, "ホール電圧の磁束密度: T, mT (数だけなら T)",                                                  \
    "the magnetic field of a Hall voltage: T or mT (a bare number: T)")                                        \
  X(kHelpThickness, "ホール電圧, 試料の電圧, van der Pauw の抵抗の試料の厚さ: m, cm, mm, um, µm (数だけなら m)", \
    "the sample's thickness for a Hall voltage, a sample's voltage or van der Pauw's resistances: m, cm, mm, " \
    "um or µm (a bare number: m)")                                                                             \
  X(kHelpScan,                                                                                                 \
    "ひとつの温度で入力 NAME (ND1, dED1, NA1, dEA1, ND2, ...) を lin (等間隔) か log (等比) "  \
    "で走査する",                                                                                              \
    "scan the input NAME (ND1, dED1, NA1, dEA1, ND2, ...) at one temperature, lin (evenly) or "                \
    "log (geometrically) spaced")                                                                              \
  X(kScanForm,                                                                                                 \
    "--scan は NAME=lin:FROM:TO:COUNT の形で, NAME は dED1, ND1, dEA1, NA1, dED2, ... です: %1",               \
    "--scan takes NAME=lin:FROM:TO:COUNT, NAME being dED1, ND1, dEA1, NA1, dED2, ...: %1")                     \
  X(kScanWithGrid, "--scan は温度の格子 (--temperatures, --temperature-list) と同時に使えません",              \
    "--scan does not go with a temperature grid (--temperatures, --temperature-list)")                         \
  X(kHelpLanguage, "表示の言語: ja (日本語、既定) か en (英語); 環境変数 CARRIER_LANG も同じ",                 \
    "the language shown: ja (Japanese, the default) or en (English); so does the environment "                 \
    "variable CARRIER_LANG")                                                                                   \
  X(kUnknownLanguage, "--lang は %2 のどれかです: %1", "--lang is one of %2: %1")                              \
  X(kMaterialListEntry, "%1: %2, %3; 300 K で Nc = %4 cm⁻³, Nv = %5 cm⁻³",                                     \
    "%1: %2, %3; at 300 K Nc = %4 cm^-3, Nv = %5 cm^-3")                                                       \
  X(kMaterialListVarshni, "Eg0 = %1 eV, α = %2 eV/K, β = %3 K",                                                \
    "Eg0 = %1 eV, alpha = %2 eV/K, beta = %3 K")                                                               \
  X(kMaterialListPassler, "Eg0 = %1 eV, α = %2 eV/K, Θ = %3 K, p = %4 (Pässler の式)",                         \
    "Eg0 = %1 eV, alpha = %2 eV/K, Theta = %3 K, p = %4 (Passler's form)")                                     \
  X(kMaterialListPasslerDispersion,                                                                            \
    "Eg0 = %1 eV, α = %2 eV/K, Θ = %3 K, Δ = %4 (Pässler の分散の式)",                                         \
    "Eg0 = %1 eV, alpha = %2 eV/K, Theta = %3 K, Delta = %4 (Passler's dispersion form)")                      \
  X(kMaterialListIntrinsicLaw, "Nv は測定された ni = %1 T^%2 exp(-Eg/2kT) から",                               \
    "Nv from the measured ni = %1 T^%2 exp(-Eg/2kT)")                                                          \
  X(kMaterialListMasses, "状態密度質量 me = %1, mh = %2",                                                      \
    "density-of-states masses me = %1, mh = %2")                                                               \
  X(kMaterialListMassesFollowT, "状態密度質量は温度に依存 (300 K で me = %1, mh = %2)",                        \
    "density-of-states masses that follow temperature (at 300 K me = %1, mh = %2)")                            \
  X(kMaterialListKane, "伝導帯の非放物線性 %1 /eV (Kane)",                                                     \
    "conduction-band non-parabolicity %1 /eV (Kane)")                                                          \
  X(kMaterialListGivenStates, "Nc(300 K) = %1, Nv(300 K) = %2 を与える",                                       \
    "Nc(300 K) = %1, Nv(300 K) = %2 given")                                                                    \
  X(kMaterialListAlloy, "%1: %2 (x = 0) と %3 (x = 1) の合金、組成は --x; 湾曲 %4",                            \
    "%1: an alloy of %2 (x = 0) and %3 (x = 1), its composition given by --x; bowing %4")                      \
  X(kMaterialListAlloyRange, "; x は 0 から %1 まで", "; x from 0 to %1")                                      \
  X(kMaterialListAlloyMember, "; %1 は %2 で", "; %1 enters with %2")                                          \
  X(kMaterialListAlloyBands, "; %1 は %2 のバンドで", "; %1 enters with the bands of %2")                      \
  X(kMaterialListNoBowing, "なし", "none")                                                                     \
  X(kMaterialListFrom, "  ファイル: %1", "  file: %1")                                                         \
  X(kMaterialListSource, "  出典: %1", "  source: %1")                                                         \
  X(kMaterialListImpurityPart, "、N_ref = %2 cm-3 (alpha %3) を越えると %1 へ",                              \
    " to %1 past N_ref = %2 cm-3 (alpha %3)")                                                                 \
  X(kMaterialListMobility, "  移動度 (--mobility material): 電子 %1, 正孔 %2; 出典: %3",                       \
    "  mobilities (--mobility material): electrons %1, holes %2; source: %3")                                  \
  X(kUnusedSampleOption,                                                                                       \
    "%1 は使いません: ホール電圧 (VH_V, VH_mV), 試料の電圧 (Vsample_V), van der Pauw の抵抗のデータに使います", \
    "%1 is not used: it goes with Hall voltages (VH_V, VH_mV), a sample's voltage (Vsample_V) or van der "     \
    "Pauw's resistances")                                                                                      \
  X(kUnusedHallSetting, "%1 は使いません: ホール係数のデータにだけ使います",                                   \
    "%1 is not used: it goes with Hall coefficients only")

// Turns one row into a definition: X(kMaterialListNoBowing, "なし", "none") becomes inline constexpr
// MessageKind kMaterialListNoBowing{"なし", "none"}; with the semicolon supplied here because the
// rows have no separator. `inline` gives each constant a single address across the program, and
// static storage keeps it valid, which matters because OptionHelp stores a pointer to its message
// instead of a copy. Commas inside a quoted text do not split the macro's arguments, and
// neighbouring literals join into one text, so a long text may run over several lines.
#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
// This expansion has to come before the array below, which refers to the constants by name. There
// the same rows yield only "name," each; the trailing comma is allowed in a braced list, and
// std::array deduces its element type and length, so no count needs updating. Rows keep their
// order in the array. Each line of the list except the last must end in a backslash, and a //
// comment among them would swallow the rows after it, because lines are joined before comments are
// removed.
CARRIER_SETTINGS_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kSettingsMessages{CARRIER_SETTINGS_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
