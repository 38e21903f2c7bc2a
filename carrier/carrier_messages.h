/*
 * Keeps one table of message names, each with a Japanese and an English text, and expands it
 * twice: into one constant per message, then into an array of those constants. The carrier code
 * passes a constant to Say, with the values for %1, %2 and so on in a list, as CalculationNotice
 * does. The numbers tie a value to its place in each sentence, so the two languages may use them
 * in a different order: kMaterialFigure has %1 before %2 in Japanese and %2 before %1 in English.
 * A new row in the table reaches both expansions without any other edit here.
 */
#pragma once

#include <array>

#include "base/message.h"

// The carrier model's messages in both languages: its checks, grids, solvers and scans, and the
// materials files.
#define CARRIER_MODEL_MESSAGES(X)                                                                                                      \
  X(kDonorWord, "ドナー", "donor")                                                                                                     \
  X(kAcceptorWord, "アクセプタ", "acceptor")                                                                                           \
  X(kSpeciesEnergyNotFinite, "%1 のイオン化エネルギーが有限の値ではありません: %2",                                                    \
    "The ionization energy of %1 is not finite: %2")                                                                                   \
  X(kSpeciesConcentration, "%1 の濃度は 0 以上の有限の値にしてください: %2",                                                           \
    "The concentration of %1 must be finite and at least 0: %2")                                                                       \
  X(kSpeciesDegeneracy, "%1 の縮退度は正の有限の値にしてください: %2",                                                                 \
    "The degeneracy of %1 must be positive and finite: %2")                                                                            \
  X(kMaterialEg0, "%1 の Eg0 は正の有限の値にしてください: %2",                                                                        \
    "Eg0 of %1 must be positive and finite: %2")                                                                                       \
  X(kMaterialVarshni, "%1 の alpha と beta は有限の値にしてください: %2, %3",                                                          \
    "alpha and beta of %1 must be finite: %2, %3")                                                                                     \
  X(kMaterialWithoutMobility,                                                                                                          \
    "%1 は移動度を与えていません: --mobility material には材料ファイルの mobility_electrons と mobility_holes が要ります",          \
    "%1 gives no mobilities: --mobility material needs the materials file's mobility_electrons and mobility_holes")                \
  X(kMaterialFigure, "%1 の %2 は正の有限の値にしてください: %3",                                                                      \
    "%2 of %1 must be positive and finite: %3")                                                                                        \
  X(kMaterialFileAt, "材料ファイル %1 の %2 行目 (%3): %4", "Materials file %1, line %2 (%3): %4")                                     \
  X(kMaterialFileContinuedNonAscii,                                                                                                    \
    "\\ で続けた行は ASCII の文字で始めてください (TOML の読み手が ASCII "                                       \
    "以外の文字をここで扱えません)",                                                                                                   \
    "a line continued with \\ must go on with an ASCII character (the TOML reader cannot take "                                        \
    "another "                                                                                                                         \
    "one there)")                                                                                                                      \
  X(kMaterialFileNonAsciiOutsideStrings,                                                                                               \
    "ASCII 以外の文字は文字列 (\"...\") か注釈 (#) の中にだけ書けます (文字列でも \\ "                       \
    "の直後には書けません)",                                                                                                           \
    "a character beyond ASCII may stand only inside a string (\"...\") or a comment (#), and not "                                     \
    "right "                                                                                                                           \
    "after \\ in a string")                                                                                                            \
  X(kMaterialFileSyntax, "TOML として読めません: %1", "not TOML: %1")                                                                  \
  X(kMaterialFileTooDeep,                                                                                                              \
    "キー、表の見出し、配列とインライン表の入れ子は %1 段までにしてください",                                                          \
    "keys, table headers, arrays and inline tables may nest at most %1 levels deep")                                                   \
  X(kMaterialFileDateOrTime, "材料ファイルには日付や時刻は書けません",                                                                 \
    "a materials file holds no dates or times")                                                                                        \
  X(kMaterialFileBraceInArray, "配列の中では } の前に値か ] を置いてください",                                                         \
    "in an array a value or ] comes before this }")                                                                                    \
  X(kMaterialFileBracketInKey,                                                                                                         \
    "表の見出しは [ か [[ の直後に表の名前を書いてください ([ はキーの前には置けません)",                                              \
    "a table header names its table right after [ or [[ (a [ may not stand before a key)")                                             \
  X(kMaterialFileNotNumber, "数値にしてください", "must be a number")                                                                  \
  X(kMaterialFileNotPositive, "正の有限の値にしてください: %1", "must be positive and finite: %1")                                     \
  X(kMaterialFileNotFinite, "有限の値にしてください: %1", "must be finite: %1")                                                        \
  X(kMaterialFileNotText, "文字列にしてください", "must be a text")                                                                    \
  X(kMaterialFileNotTrueFalse, "true か false にしてください", "must be true or false")                                                \
  X(kMaterialFileNotNumbers, "数値の配列にしてください", "must be an array of numbers")                                                \
  X(kMaterialFileNotEntries, "表の配列 ([[%1]]) にしてください",                                                                       \
    "must be an array of tables ([[%1]])")                                                                                             \
  X(kMaterialFileUnknownKey, "知らないキーです", "unknown key")                                                                        \
  X(kMaterialFileMissing, "%1 がありません", "%1 is missing")                                                                          \
  X(kMaterialFileEitherOr, "%1 と %2 のどちらか一方を与えてください", "give one of %1 and %2")                                         \
  X(kMaterialFileReservedName, "%1 は予約された名前です", "%1 is a reserved name")                                                     \
  X(kMaterialFileTwice, "%1 がこのファイルに 2 度あります", "%1 is in this file twice")                                                \
  X(kMaterialFileGapForm, "varshni, passler か passler-dispersion にしてください: %1",                                                 \
    "must be varshni, passler or passler-dispersion: %1")                                                                              \
  X(kMaterialFileReplacesPreset,                                                                                                       \
    "材料ファイル %1 の %2 が、同じ名前のプログラムの材料に代わります",                                                                \
    "Materials file %1 replaces the programs' own %2")                                                                                 \
  X(kMaterialFileReplacesPresetOfAlloys,                                                                                               \
    "材料ファイル %1 の %2 が、同じ名前のプログラムの材料に代わります (%3 にも使われます)",                                            \
    "Materials file %1 replaces the programs' own %2 (also in the alloys %3)")                                                         \
  X(kMaterialFileSkipped, "材料ファイルを読み込みませんでした: %1",                                                                    \
    "A materials file was not loaded: %1")                                                                                             \
  X(kAlloyMemberUnknown, "合金 %1 の端の材料 %2 がありません",                                                                         \
    "The end member %2 of the alloy %1 is unknown")                                                                                    \
  X(kAlloyMemberForms,                                                                                                                 \
    "合金 %1 の端の材料 %2 と %3 は同じ形の数値 (me, mh か Nc300, Nv300; Pässler "                                    \
    "のギャップ、谷、温度による質量、測定された真性密度は両方に同じ数値) で与えてください",                                            \
    "The end members %2 and %3 of the alloy %1 must give the same kind of figures (me, mh or "                                         \
    "Nc300, Nv300; a Pässler gap, valleys, masses that follow temperature or a measured "                                             \
    "intrinsic density the same in both)")                                                                                             \
  X(kAlloyComposition, "組成 x は 0 から %2 にしてください: %1",                                                                       \
    "The composition x must be from 0 to %2: %1")                                                                                      \
  X(kMaterialMassAtTemperature, "%1 の状態密度質量が %2 K で正の有限の値になりません",                                                 \
    "The density-of-states masses of %1 are not positive and finite at %2 K")                                                          \
  X(kTooManyTemperatures, "温度の数が多すぎます: %1 (%2 まで)",                                                                        \
    "Too many temperatures: %1 (at most %2)")                                                                                          \
  X(kBadFirstTemperature, "最初の温度は正の有限の値にしてください: %1",                                                                \
    "The first temperature must be positive and finite: %1")                                                                           \
  X(kLastTemperature, "最後の温度が有限の値ではありません: %1",                                                                        \
    "The last temperature is not finite: %1")                                                                                          \
  X(kGridNotRising, "最初の温度 %1 が最後の温度 %2 より低くなっていません",                                                            \
    "The first temperature %1 is not below the last temperature %2")                                                                   \
  X(kGridFalling, "最初の温度 %1 が最後の温度 %2 より高くなっています",                                                                \
    "The first temperature %1 is above the last temperature %2")                                                                       \
  X(kBadTemperatureStep, "温度の刻みは正の有限の値にしてください: %1",                                                                 \
    "The temperature step must be positive and finite: %1")                                                                            \
  X(kTooFewTemperatures, "温度の数は 2 以上にしてください: %1",                                                                        \
    "At least 2 temperatures are needed: %1")                                                                                          \
  X(kEmptyTemperatureList, "温度の一覧が空です", "The list of temperatures is empty")                                                  \
  X(kTemperatureNotPositive, "温度は正の有限の値にしてください: %1",                                                                   \
    "A temperature must be positive and finite: %1")                                                                                   \
  X(kTemperatureOutOfRange, "温度は 0.0001 K から 100000 K までにしてください: %1 K",                                                  \
    "Temperatures must lie between 0.0001 K and 100000 K: %1 K")                                                                       \
  X(kTooManySpecies, "%1は %2 種までです (%3 種)", "At most %2 %1 species (%3 given)")                                                 \
  X(kBetaAtTemperature, "%1 の beta は温度 %2 K で T + beta が正になる値にしてください: %3",                                           \
    "beta of %1 must make T + beta positive at %2 K: %3")                                                                              \
  X(kGapCloses, "%1 のバンドギャップが %2 K で閉じます (Eg = %3 eV)",                                                                  \
    "The band gap of %1 closes at %2 K (Eg = %3 eV)")                                                                                  \
  X(kNoIntegrationWorkspace, "積分の作業領域を確保できません",                                                                         \
    "No memory for the integration's workspace")                                                                                       \
  X(kIntegralNotConverging, "分布の積分が収束しません",                                                                                \
    "The integral of the distribution does not converge")                                                                              \
  X(kDefaultMaterialLabel, "既定 (Eg %1 eV)", "default (Eg %1 eV)")                                                                    \
  X(kSummaryModel, "モデル: ", "Model: ")                                                                                              \
  X(kSummaryBoltzmann, ", ボルツマン統計", ", Boltzmann")                                                                              \
  X(kSummaryFermiDirac, ", フェルミ・ディラック統計", ", Fermi-Dirac")                                                                 \
  X(kSummarySpecies, ", ドナー %1 種, アクセプタ %2 種", ", donors %1, acceptors %2")                                                  \
  X(kSummaryDegenerate, " (縮退度あり)", " (with degeneracies)")                                                                       \
  X(kSummaryComplete, ", 完全電離", ", complete ionization")                                                                           \
  X(kSummaryLinearGrid, ", %1 K から %2 K 刻み", ", %2 K steps from %1 K")                                                             \
  X(kSummaryLogGrid, ", %1 K から %2 K まで 対数で等間隔に %3 点",                                                                     \
    ", %3 points from %1 K to %2 K evenly in log T")                                                                                   \
  X(kSummaryInverseGrid, ", %1 K から %2 K まで 1/T で等間隔に %3 点",                                                                 \
    ", %3 points from %1 K to %2 K evenly in 1/T")                                                                                     \
  X(kSummaryList, ", 一覧の %1 点", ", %1 listed points")                                                                              \
  X(kSummaryCodata, ", 定数 CODATA 2022", ", constants CODATA 2022")                                                                   \
  X(kSummaryFixed, ", 定数 従来値", ", traditional constants")                                                                         \
  X(kUnknownParameter, "不明なパラメータです: %1 (dED1, ND1, dEA1, NA1, dED2, ...)",                                                   \
    "Unknown parameter: %1 (dED1, ND1, dEA1, NA1, dED2, ...)")                                                                         \
  X(kNoSuchSpecies, "%1 の%2はありません (%3 種)", "%1: no such %2 (%3 species)")                                                      \
  X(kScanCount, "走査の点の数は 2 から %1 までの整数です: %2",                                                                         \
    "The number of points of a scan is a whole number from 2 to %1: %2")                                                               \
  X(kScanNotFinite, "走査の範囲が有限の値ではありません: %1",                                                                          \
    "The range of the scan is not finite: %1")                                                                                         \
  X(kLogScanNotPositive, "対数の走査には正の値の範囲が要ります: %1",                                                                   \
    "A log scan needs a range of positive values: %1")                                                                                 \
  X(kRootNotFound, "%1が %2 K で求まりません (%3)", "%1 cannot be found at %2 K (%3)")                                                 \
  X(kIterationNotConverging, "反復が収束しません", "the iteration does not converge")                                                  \
  X(kNoBracket, "根を挟む区間が見つかりません", "no interval brackets the root")                                                       \
  X(kIntrinsicDensityWord, "真性キャリア密度", "The intrinsic carrier density")                                                        \
  X(kFermiLevelWord, "フェルミ準位", "The Fermi level")                                                                                \
  X(kRowNotFinite, "温度 %1 K の結果が有限の値になりません", "The results at %1 K are not finite")                                     \
  X(kRowNotNeutral, "温度 %1 K で電荷の中性が保てません (ln(Q-/Q+) = %2)",                                                             \
    "Charge neutrality does not hold at %1 K (ln(Q-/Q+) = %2)")                                                                        \
  X(kNoRootWorkspace, "求根法の作業領域を確保できません",                                                                              \
    "No memory for the root finder's workspace")                                                                                       \
  X(kNotChargeNeutral,                                                                                                                 \
    "電荷中性でない行があります (最初は T = %1 K、p + N⁺ ≠ n + N⁻)。"                                          \
    "濃度と準位を確かめてください。",                                                                                                  \
    "Rows not charge-neutral, the first at T = %1 K (p + N⁺ ≠ n + N⁻): check the "                                               \
    "concentrations and levels.")                                                                                                      \
  X(kNegativeConcentrationComputed,                                                                                                    \
    "%1 が負です (%2 "                                                                                                             \
    "cm⁻³)。固定モデルはこの値のまま計算しますが、表は物理的な結果ではありません。",                                                   \
    "%1 is negative (%2 cm⁻³): the fixed model computes with it as given, but the rows are not "                                    \
    "physical.")                                                                                                                       \
  X(kBalanceLostInRounding,                                                                                                            \
    "T = %1 K から %2 K では電荷の釣り合いが丸め誤差に埋もれています (ドナーとアクセプタの電荷が" \
    "総量の丸めの範囲で打ち消し合っています)。ここの EF, n, p は正確ではありません。",                                                 \
    "From T = %1 K to %2 K the balance of charges is lost in rounding (the donors' and "                                               \
    "acceptors' "                                                                                                                      \
    "charges cancel to within the rounding of their totals): EF, n and p there are not accurate.")                                     \
  X(kSpeciesExcitedState, "%1 の励起状態は縮退度と (meV の) エネルギーとも 0 以上です: %2, %3",                                        \
    "%1: the excited state's degeneracy and energy (meV) are 0 or more: %2, %3")                                                       \
  X(kOverflowCount, " (%1 回)", " (%1 times)")                                                                                        \
  X(kScreeningNotValid, "準位の濃度依存の係数 (meV·cm) は 0 以上の有限の値です: %1",                                                   \
    "The coefficient of a doping-dependent level (meV cm) is finite and 0 or more: %1")

// Turns one row of the table into a constant: X(kDonorWord, "ドナー", "donor") becomes inline
// constexpr MessageKind kDonorWord{"ドナー", "donor"}; with the texts in the table's order, Japanese
// first. The semicolon belongs to the macro because the table puts nothing between its rows. Being
// inline, a constant is one and the same object in every source file that includes this header. A
// long text may be split into adjacent string literals, which the compiler joins; a comma between
// the pieces would make a fourth argument and fail to compile.
#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
// Defines the constants at global scope, so a name used twice in the table, or already taken by
// another global in the same source file, fails to compile. This expansion has to come before
// kModelMessages, whose initializer names the constants. There the same rows give only their
// names, each followed by a comma; the last comma is allowed in a braced list, and std::array
// deduces its length from the list, so no count needs keeping in step with the table. The array
// holds the messages in the table's order.
CARRIER_MODEL_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kModelMessages{CARRIER_MODEL_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
