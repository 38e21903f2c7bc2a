#pragma once

#include <array>

#include "base/message.h"

// carrier-sweep's own messages in both languages (its usage and help, its reports, the options
// only it takes); the core's table (base/messages.h) holds what both programs share.
#define CARRIER_SWEEP_MESSAGES(X)                                                                                        \
  X(kHelpOpen, "計算せずに結果ファイルを読み込んで表にする",                                                             \
    "read a result file into the table instead of calculating")                                                          \
  X(kHelpSave, "表を結果ファイルに保存する", "save the table as a result file")                                          \
  X(kHelpQuietOverflow, "exp のオーバーフローを 1 回ずつ報告せず、回数を 1 行で示す",                                    \
    "report exp overflows as one line with their count instead of one by one")                                           \
  X(kHelpFormat, "table, csv (%1), json (既定 table)", "table, csv (%1), json (default table)")                          \
  X(kUnknownFormat, "--format は table, csv, json のどれかです: %1",                                                     \
    "--format is one of table, csv, json: %1")                                                                           \
  X(kHelpScanTemperature, "走査の温度 [K] (既定 300)", "the scan's temperature [K] (default 300)")                       \
  X(kHelpHelp, "この使い方を表示する", "show this usage")                                                                \
  X(kHelpVersion, "版を表示する", "show the version")                                                                    \
  X(kHelpListMaterials, "材料をその数値と出典とともに一覧する", "list the materials with their figures and sources")    \
  X(kMaterialListEntry, "%1: %2, %3; 300 K で Nc = %4 cm⁻³, Nv = %5 cm⁻³",                                           \
    "%1: %2, %3; at 300 K Nc = %4 cm^-3, Nv = %5 cm^-3")                                                                 \
  X(kMaterialListVarshni, "Eg0 = %1 eV, α = %2 eV/K, β = %3 K", "Eg0 = %1 eV, alpha = %2 eV/K, beta = %3 K")            \
  X(kMaterialListPassler, "Eg0 = %1 eV, α = %2 eV/K, Θ = %3 K, p = %4 (Pässler の式)",                                  \
    "Eg0 = %1 eV, alpha = %2 eV/K, Theta = %3 K, p = %4 (Passler's form)")                                               \
  X(kMaterialListPasslerDispersion, "Eg0 = %1 eV, α = %2 eV/K, Θ = %3 K, Δ = %4 (Pässler の分散の式)",                   \
    "Eg0 = %1 eV, alpha = %2 eV/K, Theta = %3 K, Delta = %4 (Passler's dispersion form)")                                \
  X(kMaterialListIntrinsicLaw, "Nv は測定された ni = %1 T^%2 exp(-Eg/2kT) から", "Nv from the measured ni = %1 T^%2 exp(-Eg/2kT)") \
  X(kMaterialListMasses, "状態密度質量 me = %1, mh = %2", "density-of-states masses me = %1, mh = %2")                  \
  X(kMaterialListMassesFollowT, "状態密度質量は温度に依存 (300 K で me = %1, mh = %2)",                                 \
    "density-of-states masses that follow temperature (at 300 K me = %1, mh = %2)")                                      \
  X(kMaterialListKane, "伝導帯の非放物線性 %1 /eV (Kane)", "conduction-band non-parabolicity %1 /eV (Kane)")         \
  X(kMaterialListGivenStates, "Nc(300 K) = %1, Nv(300 K) = %2 を与える", "Nc(300 K) = %1, Nv(300 K) = %2 given")       \
  X(kMaterialListAlloy, "%1: %2 (x = 0) と %3 (x = 1) の合金、組成は --x; 湾曲 %4",                                      \
    "%1: an alloy of %2 (x = 0) and %3 (x = 1), its composition given by --x; bowing %4")                               \
  X(kMaterialListAlloyRange, "; x は 0 から %1 まで", "; x from 0 to %1")                                               \
  X(kMaterialListAlloyMember, "; %1 は %2 で", "; %1 enters with %2")                                                     \
  X(kMaterialListAlloyBands, "; %1 は %2 のバンドで", "; %1 enters with the bands of %2")                                 \
  X(kMaterialListNoBowing, "なし", "none")                                                                               \
  X(kMaterialListFrom, "  ファイル: %1", "  file: %1")                                                                   \
  X(kMaterialListSource, "  出典: %1", "  source: %1")                                                                   \
  X(kSweepUsageHead,                                                                                                     \
    "使い方: carrier-sweep [OPTION]...\n       carrier-sweep --open FILE [--separator C] [--save "                    \
    "FILE]\n10 K から 1000 K までの T, EF, n, p の表をタブ区切りで出力します。\nモデルの指定 " \
    "(--material から --temperatures) が既定と異なる場合は一般のソルバーで解きます。\n",                                 \
    "Usage: carrier-sweep [OPTION]...\n       carrier-sweep --open FILE [--separator C] [--save "                        \
    "FILE]\nPrints the table of T, EF, n and p from 10 K to 1000 K, tab-separated.\nWhen the "                           \
    "model (--material to --temperatures) differs from the default, the general solver solves "                          \
    "it.\n")                                                                                                             \
  X(kUsageTail, "--name=TEXT の形も使えます。オプションの次の語は常にその値です。\n",                                    \
    "--name=TEXT works too. The word after an option is always its value.\n")                                            \
  X(kTemperatureWithoutScan, "--temperature は --scan と使います",                                                       \
    "--temperature goes with --scan")                                                                                    \
  X(kScanWithOpenOrData, "--scan は --open, --data と同時に使えません",                                                  \
    "--scan does not go with --open or --data")                                                                          \
  X(kSaveWithDataOrScan, "--save は --data, --scan と同時に使えません (保存するのは温度の表です)",              \
    "--save does not go with --data or --scan (it saves the temperature table)")                                        \
  X(kUnusedSampleOption, "%1 は使いません: ホール電圧 (VH_V, VH_mV) のデータにだけ使います",                             \
    "%1 is not used: it goes with Hall voltages (VH_V, VH_mV) only")                                                    \
  X(kUnusedMobilityRatio, "--mobility-ratio は使いません: ホール係数のデータにだけ使います",                             \
    "--mobility-ratio is not used: it goes with Hall coefficients only")                                                \
  X(kOpenWithData, "--open と --data は同時に使えません", "--open and --data do not go together")                        \
  X(kOpenOnlyAsTable, "--open の表は table の形でだけ出力できます",                                                      \
    "A table from --open is printed as a table only")                                                                    \
  X(kOpenWithInputs,                                                                                                     \
    "--open は計算の入力 (--dED1, --ND1, --dEA1, --NA1 とモデルの指定) と同時に使えません",                              \
    "--open does not go with the inputs of a calculation (--dED1, --ND1, --dEA1, --NA1 and the "                         \
    "model)")                                                                                                            \
  X(kFitReportHeading, "パラメータ\t値\t標準誤差\t単位\n",                                                               \
    "parameter\tvalue\tstandard error\tunit\n")                                                                          \
  X(kFitIterationsHeading, "反復", "iterations")                                                                         \
  X(kFitNotConverging, "当てはめが収束しません: %1", "The fit does not converge: %1")                                    \
  X(kFitProgress, "当てはめています: モデルを %1 回計算、%2 秒", "Fitting: the model computed %1 times, %2 s")                \
  X(kFitLastValues, "最後に達した値:", "The last values reached:")                                                       \
  X(kCannotPrintFit, "carrier-sweep: 当てはめの結果を出力できませんでした",                                              \
    "carrier-sweep: the fit's results could not be printed")                                                             \
  X(kCannotPrintScan, "carrier-sweep: 走査の結果を出力できませんでした",                                                 \
    "carrier-sweep: the scan's results could not be printed")                                                            \
  X(kCannotPrintUsage, "carrier-sweep: 使い方を出力できませんでした",                                                    \
    "carrier-sweep: the usage could not be printed")                                                                     \
  X(kCannotPrintVersion, "carrier-sweep: 版を出力できませんでした",                                                      \
    "carrier-sweep: the version could not be printed")                                                                   \
  X(kCannotPrintMaterials, "carrier-sweep: 材料の一覧を出力できませんでした",                                              \
    "carrier-sweep: the materials could not be printed")                                                                   \
  X(kOverflowCount, " (%1 回)", " (%1 times)")                                                                           \
  X(kCannotPrintTable, "carrier-sweep: 表を出力できませんでした",                                                        \
    "carrier-sweep: the table could not be printed")

#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
CARRIER_SWEEP_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kSweepMessages{CARRIER_SWEEP_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
