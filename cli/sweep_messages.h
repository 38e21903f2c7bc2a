/*
 * Expands one X-macro table twice, first into a named constant for each row and then into an array
 * of those constants, so a new row joins both without a second edit. A caller passes a constant to
 * Say along with the values for its placeholders, or to SayIn along with a language. A value is
 * tied to its slot by number and not by its place in the sentence, which lets a text use %2 before
 * %1, as kUnknownFormat does, and lets the two languages order them differently. The constants
 * have to be defined before the array, which names them.
 */
#pragma once

#include <array>

#include "base/message.h"

// carrier-sweep's own messages in both languages (its usage and help, its reports, the options
// only it takes); the layers below hold their own texts.
#define CARRIER_SWEEP_MESSAGES(X)                                                                                         \
  X(kHelpOpen, "計算せずに結果ファイルを読み込んで表にする",                                                              \
    "read a result file into the table instead of calculating")                                                           \
  X(kHelpSave, "表を結果ファイルに保存する", "save the table as a result file")                                           \
  X(kHelpDefects,                                                                                                         \
    "欠陥の系 (py-sc-fermi の YAML, SC-FERMI の入力, *.toml) の自己無撞着なフェルミ準位と濃度を、ファイルの温度か " \
    "--temperatures で出力する",                                                                                          \
    "solve a defect system (py-sc-fermi's YAML, SC-FERMI's input or *.toml) for its self-consistent Fermi level and "    \
    "concentrations, at the file's "                                                                                      \
    "temperature or over --temperatures")                                                                                 \
  X(kHelpQuenchFrom,                                                                                                      \
    "--defects の各欠陥の全濃度をこの温度 [K] で固定し、荷電状態と EF は出力の温度で求める",                              \
    "--defects: freeze each species' total at this temperature [K], its charge states and EF "                            \
    "settling at the "                                                                                                    \
    "temperatures printed")                                                                                               \
  X(kHelpScanDefect,                                                                                                      \
    "--defects: 欠陥 NAME の全濃度 [cm-3] を lin (等間隔) か log (等比) で走査する "                    \
    "(ファイルの温度か --temperature で)",                                                                                \
    "--defects: scan the total [cm-3] of species NAME, lin (evenly) or log (geometrically) "                              \
    "spaced, at the file's "                                                                                              \
    "temperature or --temperature")                                                                                       \
  X(kScanDefectForm, "--scan-defect は NAME=lin:FROM:TO:COUNT か NAME=log:FROM:TO:COUNT です: %1",                        \
    "--scan-defect is NAME=lin:FROM:TO:COUNT or NAME=log:FROM:TO:COUNT: %1")                                              \
  X(kScanDefectUnknown, "欠陥の系に %1 はありません", "The defect system has no species %1")                              \
  X(kQuenchWithoutDefects, "--quench-from は --defects と使います",                                                       \
    "--quench-from goes with --defects")                                                                                  \
  X(kDefectsWithOthers,                                                                                                   \
    "--defects はその状態密度で解きます: ほかに使えるのは --temperatures か --temperature-list "     \
    "と --format だけです",                                                                                               \
    "--defects solves with its own density of states: it goes with --temperatures or "                                    \
    "--temperature-list and --format "                                                                                    \
    "only")                                                                                                               \
  X(kHelpIntrinsicFrom,                                                                                                  \
    "--data の点ごとの解析: この温度 [K] から上の導電率からギャップを求める (既定: σT^-3/2 の最小より上)",                 \
    "--data's analysis point by point: the gap from the conductivity from this temperature [K] up "                       \
    "(default: above the lowest sigma T^-3/2)")                                                                           \
  X(kIntrinsicWithoutAnalysis, "--intrinsic-from は --fit-params のない --data と使います",                              \
    "--intrinsic-from goes with --data without --fit-params")                                                             \
  X(kHelpResistivity,                                                                                                    \
    "シリコンの抵抗率 RHO [Ω·cm] からドーパント密度 [cm-3] を求める (ASTM F723, 23 °C; --dopant boron か "     \
    "phosphorus)",                                                                                                        \
    "silicon's dopant density [cm-3] of the resistivity RHO [ohm cm] (ASTM F723, 23 °C; --dopant boron "                  \
    "or phosphorus)")                                                                                                     \
  X(kHelpResistivityOf, "シリコンのドーパント密度 N [cm-3] の抵抗率 [Ω·cm] を求める (同じ換算)",                         \
    "the resistivity [ohm cm] of silicon of dopant density N [cm-3] (the same conversion)")                               \
  X(kResistivityToDensity, "ASTM F723 (23 °C), %1: 抵抗率 %2 Ω·cm のドーパント密度 [cm-3]",                              \
    "ASTM F723 (23 °C), %1: the dopant density [cm-3] of %2 ohm cm")                                                      \
  X(kDensityToResistivity, "ASTM F723 (23 °C), %1: ドーパント密度 %2 cm-3 の抵抗率 [Ω·cm]",                              \
    "ASTM F723 (23 °C), %1: the resistivity [ohm cm] of %2 cm-3")                                                         \
  X(kResistivityNeedsDopant, "--resistivity と --resistivity-of には --dopant boron か phosphorus が要ります",           \
    "--resistivity and --resistivity-of need --dopant boron or phosphorus")                                               \
  X(kResistivityWithOthers,                                                                                               \
    "--resistivity と --resistivity-of はどちらか一方を、--dopant とだけ使います",                                        \
    "--resistivity or --resistivity-of goes alone, with --dopant only")                                                   \
  X(kHelpQuietOverflow, "exp のオーバーフローを 1 回ずつ報告せず、回数を 1 行で示す",                                     \
    "report exp overflows as one line with their count instead of one by one")                                            \
  X(kHelpFormat, "%1 (既定 table)", "%1 (default table)")                                                                 \
  X(kUnknownFormat, "--format は %2 のどれかです: %1", "--format is one of %2: %1")                                       \
  X(kHelpScanTemperature, "走査の温度 [K] (既定 300)", "the scan's temperature [K] (default 300)")                        \
  X(kHelpHelp, "この使い方を表示する", "show this usage")                                                                 \
  X(kHelpVersion, "版を表示する", "show the version")                                                                     \
  X(kHelpListMaterials, "材料をその数値と出典とともに一覧する",                                                           \
    "list the materials with their figures and sources")                                                                  \
  X(kSweepUsageHead,                                                                                                      \
    "使い方: carrier-sweep [OPTION]...\n       carrier-sweep --open FILE [--separator C] [--save "                     \
    "FILE]\n10 K から 1000 K までの T, EF, n, p の表をタブ区切りで出力します。\nモデルの指定 "  \
    "(--material から --temperatures) が既定と異なる場合は一般のソルバーで解きます。\n",                                  \
    "Usage: carrier-sweep [OPTION]...\n       carrier-sweep --open FILE [--separator C] [--save "                         \
    "FILE]\nPrints the table of T, EF, n and p from 10 K to 1000 K, tab-separated.\nWhen the "                            \
    "model (--material to --temperatures) differs from the default, the general solver solves "                           \
    "it.\n")                                                                                                              \
  X(kUsageTail, "--name=TEXT の形も使えます。オプションの次の語は常にその値です。\n",                                     \
    "--name=TEXT works too. The word after an option is always its value.\n")                                             \
  X(kTemperatureWithoutScan, "--temperature は --scan と使います",                                                        \
    "--temperature goes with --scan")                                                                                     \
  X(kScanWithOpenOrData, "--scan は --open, --data と同時に使えません",                                                   \
    "--scan does not go with --open or --data")                                                                           \
  X(kSaveWithDataOrScan, "--save は --data, --scan と同時に使えません (保存するのは温度の表です)",                        \
    "--save does not go with --data or --scan (it saves the temperature table)")                                          \
  X(kOpenWithData, "--open と --data は同時に使えません", "--open and --data do not go together")                         \
  X(kOpenOnlyAsTable, "--open の表は table の形でだけ出力できます",                                                       \
    "A table from --open is printed as a table only")                                                                     \
  X(kOpenWithInputs,                                                                                                      \
    "--open は計算の入力 (--dED1, --ND1, --dEA1, --NA1 とモデルの指定) と同時に使えません",                               \
    "--open does not go with the inputs of a calculation (--dED1, --ND1, --dEA1, --NA1 and the "                          \
    "model)")                                                                                                             \
  X(kFitProgress, "当てはめています: モデルを %1 回計算、%2 秒",                                                          \
    "Fitting: the model computed %1 times, %2 s")                                                                         \
  X(kCannotPrintFit, "carrier-sweep: 当てはめの結果を出力できませんでした",                                               \
    "carrier-sweep: the fit's results could not be printed")                                                              \
  X(kCannotPrintScan, "carrier-sweep: 走査の結果を出力できませんでした",                                                  \
    "carrier-sweep: the scan's results could not be printed")                                                             \
  X(kCannotPrintUsage, "carrier-sweep: 使い方を出力できませんでした",                                                     \
    "carrier-sweep: the usage could not be printed")                                                                      \
  X(kCannotPrintVersion, "carrier-sweep: 版を出力できませんでした",                                                       \
    "carrier-sweep: the version could not be printed")                                                                    \
  X(kCannotPrintMaterials, "carrier-sweep: 材料の一覧を出力できませんでした",                                             \
    "carrier-sweep: the materials could not be printed")                                                                  \
  X(kCannotPrintTable, "carrier-sweep: 表を出力できませんでした",                                                         \
    "carrier-sweep: the table could not be printed")

// Takes the texts in the order of the row, Japanese and then English; swapping them here would
// swap the languages of the whole table. The row for kHelpSave becomes a constexpr MessageKind of
// that name holding its two texts. The semicolon comes from here, so the rows have none. A text
// split over several literals is still one argument while no comma stands between the pieces, and
// the compiler joins them; a stray comma there would give the macro a fourth argument and stop the
// build. inline keeps a single object of each constant although several sources may include the
// header.
#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
// Each row needs a name of its own, since a repeated one would define the same constant twice and
// not compile. The helper is undefined right after use, which leaves its name free for the table
// of another header. The array below goes through the same rows with a helper that gives the name
// and a comma; the comma after the last row is allowed in a braced list, and std::array takes its
// length from the number of rows. Both texts of a row must use the same placeholders: kFitProgress
// has %1 for the count and %2 for the seconds in each language.
CARRIER_SWEEP_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kSweepMessages{CARRIER_SWEEP_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
