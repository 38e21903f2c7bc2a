/*
 * One list macro holds the command line's messages as triples of constant name, Japanese text and
 * English text, and the end of the header expands it twice. The first expansion defines a
 * MessageKind constant per entry, which callers hand to Say or use as option help; the second
 * gathers the same constants into the array kPlotMessages. The marks %1, %2 and so on stand for
 * values the caller passes in that order, so both texts of an entry must use the numbers for the
 * same values. A new message needs just a new entry, with a backslash at the end of each line that
 * another entry follows.
 */
#pragma once

#include <array>

#include "base/message.h"

// carrier's own messages on the command line (carrier --plot, --help), and the one its window
// shares (kTranslationMissing), in both languages: the core's table (base/messages.h) holds what
// carrier-sweep shares.
#define CARRIER_PLOT_MESSAGES(X)                                                                                                  \
  X(kPlotBadSide,                                                                                                                 \
    "%1 は %2 から %3 までの整数 [px] (800, 800px) か、長さ 85mm, 8.5cm, 3.35in です: %4",                                        \
    "%1 is a whole number of pixels from %2 to %3 (800, 800px) or a length 85mm, 8.5cm, 3.35in: "                                 \
    "%4")                                                                                                                         \
  X(kPlotHelpPlot, "この画像ファイル (.png, .svg, .pdf) にグラフを描く (ウィンドウは開かない)",                                   \
    "draw a chart into this picture file (.png, .svg, .pdf) without opening the window")                                          \
  X(kPlotHelpChart, "グラフ %1 (既定 electrons)", "the chart: %1 (default electrons)")                                            \
  X(kPlotTemperatureNotPositive, "'%1' の %2 行目の T = %3 K は正でないので、1000/T に描けません",                                \
    "'%1' row %2 has T = %3 K, not above 0: it cannot be drawn against 1000/T")                                                   \
  X(kPlotCompareNegative, "--compare-ND1 の濃度は 0 以上です: %1",                                                                \
    "--compare-ND1 takes concentrations of 0 and above: %1")                                                                      \
  X(kPlotBadChart, "--chart は %1 のどれかです: %2", "--chart is one of %1: %2")                                                  \
  X(kPlotHelpLog, "密度の軸を対数目盛にする", "a logarithmic axis for densities")                                                 \
  X(kPlotHelpX, "横軸 T または 1000/T (既定 1000/T)。数なら carrier-sweep と同じく合金の組成 x",                                  \
    "the x axis: T or 1000/T (default 1000/T); a number is an alloy's composition x, as in "                                      \
    "carrier-sweep")                                                                                                              \
  X(kPlotBadX, "--x は横軸 T または 1000/T か、合金の組成 x の数です: %1",                                                        \
    "--x is the axis, T or 1000/T, or an alloy's composition x: %1")                                                              \
  X(kPlotHelpDefects,                                                                                                             \
    "--chart formation: 欠陥の系 (py-sc-fermi の YAML か SC-FERMI の input_fermi.dat) "                                    \
    "の形成エネルギーの図",                                                                                                       \
    "--chart formation: the formation-energy diagram of a defect system (py-sc-fermi's YAML or "                                  \
    "SC-FERMI's input_fermi.dat)")                                                                                                \
  X(kPlotFormationNeedsDefects, "--chart formation と --defects は同時に使います",                                                \
    "--chart formation and --defects go together")                                                                                \
  X(kPlotFormationAlone,                                                                                                          \
    "--chart formation はその欠陥の系を描きます: ほかに使えるのは --temperature "                             \
    "と図の大きさと書式だけです",                                                                                                 \
    "--chart formation draws its defect system: it goes with --temperature and the picture's "                                    \
    "size and style only")                                                                                                        \
  X(kPlotHelpOpen, "計算せずに結果ファイルの表を描く",                                                                            \
    "draw the table of a result file instead of calculating")                                                                     \
  X(kPlotHelpCompare,                                                                                                             \
    "これらのドナー濃度の曲線を比較用に並べる (\";\" 区切り、小数点が \".\" なら \",\" も可; %1 " \
    "個まで)",                                                                                                                    \
    "draw the curves of these donor concentrations beside it (separated by \";\", or \",\" when "                                 \
    "the decimal separator is \".\"; at most %1)")                                                                                \
  X(kPlotHelpFit, "FROM..TO K の活性化エネルギーを T^A の前因子で求める (対数目盛のみ)",                                          \
    "fit the activation energy over FROM..TO K with a T^A prefactor (logarithmic axis only)")                                     \
  X(kPlotHelpWidth, "画像の幅: px (既定 800) か mm, cm, in の長さ (85mm は 1 列の図)",                                            \
    "the picture's width: px (default 800) or a length in mm, cm, in (85mm is one column)")                                       \
  X(kPlotHelpHeight, "画像の高さ: px (既定 600) か長さ (幅だけ長さなら 4:3)",                                                     \
    "the picture's height: px (default 600) or a length (4:3 when only the width is a length)")                                   \
  X(kPlotHelpDpi, "長さで指定した画像の解像度 [dpi] (既定 300); PNG と SVG に記録する",                                           \
    "the resolution [dpi] of a picture given as a length (default 300); recorded in PNG and SVG")                                 \
  X(kPlotBadDpi, "--dpi は 1 から %1 までの整数です: %2",                                                                         \
    "--dpi is a whole number from 1 to %1: %2")                                                                                   \
  X(kPlotHelpStyle,                                                                                                               \
    "default (ウィンドウの見た目) か publication (論文用: ひとつのゴシック体, 10 の累乗の目盛, "      \
    "上付きの単位, 印刷の幅に合わせた文字と線)",                                                                                  \
    "default (as in the window) or publication (for a paper: one sans-serif face, ticks as "                                      \
    "powers "                                                                                                                     \
    "of 10, superscript units, text and lines sized for the printed width)")                                                      \
  X(kPlotBadStyle, "--style は default か publication です: %1",                                                                  \
    "--style is default or publication: %1")                                                                                      \
  X(kPlotHelpHelp, "この使い方を表示する", "show this usage")                                                                     \
  X(kPlotHelpTemperature, "--scan と --chart distribution の温度 [K] (既定 300)",                                                 \
    "the temperature [K] of --scan and --chart distribution (default 300)")                                                       \
  X(kPlotDataChart, "--data の測定点は --chart electrons, holes か hall に描きます",                                              \
    "the points of --data are drawn on --chart electrons, holes or hall")                                                         \
  X(kPlotScanChart, "--scan は --chart fermi か densities に描きます",                                                            \
    "--scan is drawn on --chart fermi or densities")                                                                              \
  X(kPlotScanAlone,                                                                                                               \
    "--scan は --open, --data, --compare-ND1, --fit, --x, --log と使えません "                                             \
    "(横軸は lin なら等間隔、log なら対数目盛です)",                                                                              \
    "--scan cannot be used with --open, --data, --compare-ND1, --fit, --x, --log (the x axis is "                                 \
    "linear for lin and logarithmic for log)")                                                                                    \
  X(kPlotDensitiesNeedScan, "--chart densities は --scan と使います",                                                             \
    "--chart densities is used with --scan")                                                                                      \
  X(kPlotTemperatureUse, "--temperature は --scan か --chart distribution と使います",                                            \
    "--temperature is used with --scan or --chart distribution")                                                                  \
  X(kPlotDistributionAlone,                                                                                                       \
    "--chart distribution は --open, --data, --compare-ND1, --fit, --x T と使えません",                                           \
    "--chart distribution cannot be used with --open, --data, --compare-ND1, --fit, --x T")                                       \
  X(kPlotDataAlone, "--data は --open, --compare-ND1 と同時に使えません",                                                         \
    "--data cannot be used with --open or --compare-ND1")                                                                         \
  X(kPlotNoFile, "--plot で画像ファイルを指定してください", "name the picture file with --plot")                                  \
  X(kPlotMixedSides, "--width と --height はどちらもピクセルか、どちらも長さで指定してください",                                  \
    "give --width and --height both in pixels or both as lengths")                                                                \
  X(kPlotSideOutOfRange, "長さと --dpi からの画像の辺は %1 から %2 ピクセルです (%3 ピクセル)",                                   \
    "a side of the picture from its length and --dpi is %1 to %2 pixels (%3 pixels)")                                             \
  X(kPlotOpenAlone,                                                                                                               \
    "--open は計算の入力 (--dED1 などとモデルの指定, --compare-ND1) と同時に使えません",                                          \
    "--open cannot be used with the calculation's inputs (--dED1 and the others, the model, "                                     \
    "--compare-ND1)")                                                                                                             \
  X(kPlotFermiLinear, "--log と --fit は密度のグラフに使います (--chart fermi には使えません)",                                   \
    "--log and --fit are for density charts, not --chart fermi")                                                                  \
  X(kPlotIonizationAlone, "--chart ionization は --x T, --compare-ND1, --fit と使えません",                                       \
    "--chart ionization cannot be used with --x T, --compare-ND1, --fit")                                                         \
  X(kPlotUsage,                                                                                                                   \
    "使い方: carrier                   キャリア統計計算機のウィンドウを開く\n"                               \
    "       carrier --plot FILE [OPTION]...\n"                                                                                    \
    "       carrier --help | --version\n"                                                                                         \
    "グラフを 1 つ画像ファイルに描きます (表示装置は不要)。\n",                                                                   \
    "Usage: carrier                   open the window of the carrier statistics calculator\n"                                     \
    "       carrier --plot FILE [OPTION]...\n"                                                                                    \
    "       carrier --help | --version\n"                                                                                         \
    "Draws one chart into a picture file (no display needed).\n")                                                                 \
  X(kPlotUsageTail,                                                                                                               \
    "--name=TEXT の形も使えます。数値は小数点の設定 (--separator、既定は地域の設定) "                   \
    "で読みます。\n",                                                                                                             \
    "The form --name=TEXT works too. Numbers are read with the decimal separator in force "                                       \
    "(--separator, by default the regional setting).\n")                                                                          \
  X(kPlotTooManyCompared, "--compare-ND1 には %1 個までの値を指定できます (%2 個)",                                               \
    "--compare-ND1 takes at most %1 values (%2 given)")                                                                           \
  X(kPlotBadFit,                                                                                                                  \
    "--fit は FROM:TO:A の形で、FROM と TO は正の温度 [K]、A は -5 から 5 までの数 (0, 0.75, 1.5 "             \
    "など) です: %1",                                                                                                             \
    "--fit is FROM:TO:A, with FROM and TO positive temperatures [K] and A a number from -5 to 5 "                                 \
    "(0, 0.75, 1.5, ...): %1")                                                                                                    \
  X(kPlotNoIonizationInFile, "ファイルから読み込んだ表にはイオン化率がありません",                                                \
    "a table read from a file has no ionized fractions")                                                                          \
  X(kPlotNoHallInFile, "ファイルから読み込んだ表にはホール係数がありません",                                                      \
    "a table read from a file has no Hall coefficient")                                                                           \
  X(kPlotHallNeedsHallData,                                                                                                       \
    "--chart hall のデータはホール係数かホール電圧です (RH_cm3C, RH_m3C, VH_V, VH_mV)",                                           \
    "--chart hall takes Hall coefficients or voltages (RH_cm3C, RH_m3C, VH_V, VH_mV)")                                            \
  X(kPlotTransportNeedsConductivity,                                                                                              \
    "導電率, 抵抗率, ホール移動度のグラフには、ホール係数と導電率 (rho_ohm_cm, sigma_S_cm, Vsample_V, Rvdp1_ohm と Rvdp2_ohm など) " \
    "のデータが要ります",                                                                                                          \
    "The conductivity, resistivity and Hall mobility charts need Hall data with the conductivity (rho_ohm_cm, sigma_S_cm, "       \
    "Vsample_V, Rvdp1_ohm and Rvdp2_ohm, ...)")                                                                                    \
  X(kPlotTransportAlone,                                                                                                          \
    "--chart conductivity, resistivity, hall-mobility は --data とともに使い、--open, --scan, --compare-ND1, --fit, --x T とは使えません", \
    "--chart conductivity, resistivity and hall-mobility go with --data, not with --open, --scan, --compare-ND1, --fit or --x T") \
  X(kPlotSiliconChartAlone,                                                                                                       \
    "--chart irvin と ionized-share はモデルの指定 (と ionized-share の --temperature) とだけ使います",                             \
    "--chart irvin and ionized-share go with the model's options only (and ionized-share with --temperature)")                   \
  X(kPlotHallAlone, "--chart hall は --open, --compare-ND1, --fit, --x T と使えません",                                           \
    "--chart hall cannot be used with --open, --compare-ND1, --fit, --x T")                                                       \
  X(kPlotHallDataOnHallChart, "ホール係数のデータは --chart hall に描きます",                                                     \
    "Hall coefficients are drawn on --chart hall")                                                                                \
  X(kPlotFitNotConverged, "当てはめが収束しません: %1", "the fit does not converge: %1")                                          \
  X(kPlotDataOnOtherChart, "測定データは %1 です: --chart %2 に描いてください",                                                   \
    "the measured data are %1: draw them on --chart %2")                                                                          \
  X(kPlotFitRange, "--fit: 対数目盛の密度のグラフで 2 点以上を含む範囲を指定してください",                                        \
    "--fit: give a range holding 2 points or more, on a density chart with a logarithmic axis")                                   \
  X(kPlotOptionWithoutPlot, "--%1 は --plot FILE とともに使うオプションです",                                                     \
    "--%1 is an option of --plot FILE")                                                                                           \
  X(kUsageNotWritten, "使い方を出力できませんでした", "the usage could not be printed")                                           \
  X(kVersionNotWritten, "版を出力できませんでした", "the version could not be printed")                                           \
  X(kTranslationMissing, "英語の訳のファイルが読めないので日本語で表示します",                                                    \
    "the English translation file cannot be read: the texts stay in Japanese")

// Turns one list entry into a constant. The braces fill MessageKind by position, Japanese first
// and English second, so an entry with its two texts swapped compiles and shows the wrong
// language. The macro takes exactly three arguments: neighbouring string literals without a comma
// between them join into one text, while a comma outside the quotes would start a fourth argument
// and stop the build. Being inline constexpr, the constants can sit in a header that several
// source files include and still be one object each.
#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
// This expansion has to come before the array below, whose initialiser names the constants it
// defines. The array gets its element type and length from that initialiser, so its size follows
// the list without a count to maintain, and the comma left after the last name is allowed inside
// braces. Both helper macros are undefined right after use so that they do not leak into the files
// that include this header; each must accept the same three parameters, even though the second one
// uses just the name.
CARRIER_PLOT_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kPlotMessages = {CARRIER_PLOT_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
