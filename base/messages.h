#pragma once

#include <array>

#include "base/message.h"

// The core's messages in both languages: one table that carrier-sweep, carrier --plot and the
// window share. The Japanese texts are the program's own and stay as they are; a new message is
// one line here, with both texts and the same parameters (%1 ... %9).
#define CARRIER_CORE_MESSAGES(X)                                                                              \
  /* Numbers and floating-point errors. */                                                                    \
  X(kNotAFloat, "'%1' は浮動小数点数ではありません", "'%1' is not a floating-point number")                   \
  X(kZeroDivide, "0 による浮動小数点数除算", "Floating-point division by zero")                               \
  X(kOverflow, "浮動小数点数のオーバーフロー", "Floating-point overflow")                                     \
  X(kInvalidOperation, "不正な浮動小数点数演算命令", "Invalid floating-point operation")                      \
  /* Why a file operation failed (the C library's English text for any other). */                             \
  X(kReasonNotPermitted, "操作が許可されていません", "Operation not permitted")                               \
  X(kReasonNoSuchFile, "ファイルまたはフォルダーがありません", "No such file or folder")                      \
  X(kReasonInterrupted, "システムコールが割り込まれました", "Interrupted system call")                        \
  X(kReasonInputOutput, "入出力エラーです", "Input/output error")                                             \
  X(kReasonNoDeviceOrAddress, "デバイスまたはアドレスがありません", "No such device or address")              \
  X(kReasonTryAgain, "リソースが一時的に使えません", "Resource temporarily unavailable")                      \
  X(kReasonNoMemory, "メモリーが足りません", "Out of memory")                                                 \
  X(kReasonAccessDenied, "アクセスが拒否されました", "Permission denied")                                     \
  X(kReasonBusy, "デバイスまたはリソースが使用中です", "Device or resource busy")                             \
  X(kReasonExists, "ファイルがすでにあります", "File exists")                                                 \
  X(kReasonCrossDevice, "別のデバイスをまたぐ操作です", "Operation across devices")                           \
  X(kReasonNoDevice, "デバイスがありません", "No such device")                                                \
  X(kReasonNotAFolder, "フォルダーではありません", "Not a folder")                                            \
  X(kReasonIsAFolder, "フォルダーです", "Is a folder")                                                        \
  X(kReasonInvalidArgument, "引数が正しくありません", "Invalid argument")                                     \
  X(kReasonSystemFileTable, "システム全体で開いているファイルが多すぎます",                                   \
    "Too many open files in the system")                                                                      \
  X(kReasonTooManyOpenFiles, "開いているファイルが多すぎます", "Too many open files")                         \
  X(kReasonTextBusy, "ファイルが使用中です", "File in use")                                                   \
  X(kReasonFileTooLarge, "ファイルが大きすぎます", "File too large")                                          \
  X(kReasonNoSpace, "デバイスに空き領域がありません", "No space left on device")                              \
  X(kReasonReadOnlyFileSystem, "読み取り専用のファイルシステムです", "Read-only file system")                 \
  X(kReasonTooManyLinks, "リンクが多すぎます", "Too many links")                                              \
  X(kReasonNameTooLong, "ファイル名が長すぎます", "File name too long")                                       \
  X(kReasonSymbolicLinkLoop, "シンボリックリンクの階層が多すぎます",                                          \
    "Too many levels of symbolic links")                                                                      \
  X(kReasonQuotaExceeded, "ディスク使用量の上限を超えました", "Disk quota exceeded")                          \
  X(kReasonStaleHandle, "ファイルハンドルが古くなっています", "Stale file handle")                            \
  X(kReasonValueTooLarge, "値が大きすぎます", "Value too large")                                              \
  /* The options of carrier-sweep and carrier --plot. */                                                      \
  X(kUnknownArgument, "不明な引数です: %1", "Not an option: %1")                                              \
  X(kUnknownOption, "不明なオプションです: --%1", "Unknown option: --%1")                                     \
  X(kOptionTakesNoValue, "--%1 は値をとりません", "--%1 takes no value")                                      \
  X(kOptionWithoutValue, "値がありません: %1", "No value for %1")                                             \
  X(kSpeciesForm, "%1 は DE:N または DE:N:G の形で指定してください: %2",                                      \
    "%1 takes DE:N or DE:N:G: %2")                                                                            \
  X(kHelpDonorEnergy, "ドナーのイオン化エネルギー ΔED1[meV] (既定 39)",                                       \
    "donor ionization energy ΔED1 [meV] (default 39)")                                                        \
  X(kHelpDonorConcentration, "ドナー濃度 ND1[cm-3] (既定 1e16)",                                              \
    "donor concentration ND1 [cm-3] (default 1e16)")                                                          \
  X(kHelpAcceptorEnergy, "アクセプタのイオン化エネルギー ΔEA1[meV] (既定 45)",                                \
    "acceptor ionization energy ΔEA1 [meV] (default 45)")                                                     \
  X(kHelpAcceptorConcentration, "アクセプタ濃度 NA1[cm-3] (既定 1e10)",                                       \
    "acceptor concentration NA1 [cm-3] (default 1e10)")                                                       \
  X(kHelpSeparator, "小数点の文字 (既定は地域の設定: LC_ALL, LC_NUMERIC, LANG)",                              \
    "the decimal separator (default: the regional setting of LC_ALL, LC_NUMERIC, LANG)")                      \
  X(kUnusableSeparator, "小数点には数字・符号・E・空白・;・: 以外の 1 文字を指定してください: %1",            \
    "The decimal separator is one character other than a digit, a sign, E, a space, \";\" or "                \
    "\":\": %1")                                                                                              \
  X(kHelpData, "測定データ (T_K と n_cm3 または p_cm3) の曲線",                                               \
    "a measured curve (T_K and n_cm3 or p_cm3)")                                                              \
  X(kHelpFitParams,                                                                                           \
    "測定データに当てはめるパラメータ dED1, ND1, dEA1, NA1, dED2, ..., Eg0, rH, b (\",\" か \";\" で区切る)", \
    "the parameters fitted to the measured data: dED1, ND1, dEA1, NA1, dED2, ..., Eg0, rH, b (separated "     \
    "by \",\" or \";\")")                                                                                     \
  X(kNoFitParameters, "--fit-params にパラメータの名前を指定してください: %1",                                \
    "--fit-params takes the names of parameters: %1")                                                         \
  X(kHelpFitStart, "当てはめの初期値: given (入力の値) または data (データから推定)",                         \
    "where the fit starts: given (the inputs) or data (estimated from the data)")                             \
  X(kUnknownFitStart, "--fit-start は given か data です: %1", "--fit-start is given or data: %1")            \
  X(kHelpHallFactor, "ホール係数 r_H: データは n / r_H (既定 1)",                                             \
    "the Hall factor r_H: the data are n / r_H (default 1)")                                                  \
  X(kDataWithoutFitParams, "--data には --fit-params で当てはめるパラメータを指定してください",               \
    "--data needs the parameters to fit in --fit-params")                                                     \
  X(kFitParamsWithoutData, "--fit-params, --fit-start と --hall-factor は --data と使います",                 \
    "--fit-params, --fit-start and --hall-factor go with --data")                                             \
  X(kHallOptionsWithoutData, "--mobility-ratio, --current, --field, --thickness は --data と使います",        \
    "--mobility-ratio, --current, --field and --thickness go with --data")                                    \
  X(kHelpMobilityRatio,                                                                                       \
    "ホール係数の移動度比 b = μn/μp: B (一定), lin:B0:B1 (B0 + B1·T/K), pow:B300:K (B300·(T/300 K)^K)。"  \
    "既定 1; --fit-params の b は B, B0, B300 を当てはめます",                                               \
    "the mobility ratio b = mu_n/mu_p of Hall coefficients: B (constant), lin:B0:B1 (B0 + B1 T/K) or "        \
    "pow:B300:K (B300 (T/300 K)^K); default 1; b in --fit-params fits B, B0 or B300")                        \
  X(kHelpCurrent, "ホール電圧 (VH_V, VH_mV) の測定電流: A, mA, uA, µA (数だけなら A)",                       \
    "the current of a Hall voltage (VH_V, VH_mV): A, mA, uA or µA (a bare number: A)")                        \
  X(kHelpField, "ホール電圧の磁束密度: T, mT (数だけなら T)",                                                 \
    "the magnetic field of a Hall voltage: T or mT (a bare number: T)")                                       \
  X(kHelpThickness, "ホール電圧の試料の厚さ: m, cm, mm, um, µm (数だけなら m)",                               \
    "the sample's thickness for a Hall voltage: m, cm, mm, um or µm (a bare number: m)")                     \
  X(kHelpScan,                                                                                                \
    "ひとつの温度で入力 NAME (ND1, dED1, NA1, dEA1, ND2, ...) を lin (等間隔) か log (等比) " \
    "で走査する",                                                                                             \
    "scan the input NAME (ND1, dED1, NA1, dEA1, ND2, ...) at one temperature, lin (evenly) or "               \
    "log (geometrically) spaced")                                                                             \
  X(kScanForm,                                                                                                \
    "--scan は NAME=lin:FROM:TO:COUNT の形で, NAME は dED1, ND1, dEA1, NA1, dED2, ... です: %1",              \
    "--scan takes NAME=lin:FROM:TO:COUNT, NAME being dED1, ND1, dEA1, NA1, dED2, ...: %1")                    \
  X(kScanWithGrid, "--scan は温度の格子 (--temperatures, --temperature-list) と同時に使えません",             \
    "--scan does not go with a temperature grid (--temperatures, --temperature-list)")                        \
  /* The model, its grids, solver and scans. */                                                               \
  X(kDonorWord, "ドナー", "donor")                                                                            \
  X(kAcceptorWord, "アクセプタ", "acceptor")                                                                  \
  X(kSpeciesEnergyNotFinite, "%1 のイオン化エネルギーが有限の値ではありません: %2",                           \
    "The ionization energy of %1 is not finite: %2")                                                          \
  X(kSpeciesConcentration, "%1 の濃度は 0 以上の有限の値にしてください: %2",                                  \
    "The concentration of %1 must be finite and at least 0: %2")                                              \
  X(kSpeciesDegeneracy, "%1 の縮退度は正の有限の値にしてください: %2",                                        \
    "The degeneracy of %1 must be positive and finite: %2")                                                   \
  X(kMaterialEg0, "%1 の Eg0 は正の有限の値にしてください: %2",                                               \
    "Eg0 of %1 must be positive and finite: %2")                                                              \
  X(kMaterialVarshni, "%1 の alpha と beta は有限の値にしてください: %2, %3",                                 \
    "alpha and beta of %1 must be finite: %2, %3")                                                            \
  X(kMaterialFigure, "%1 の %2 は正の有限の値にしてください: %3",                                             \
    "%2 of %1 must be positive and finite: %3")                                                               \
  /* A file of materials: where, which field, what. */                                                        \
  X(kMaterialFileAt, "材料ファイル %1 の %2 行目 (%3): %4", "Materials file %1, line %2 (%3): %4")            \
  X(kMaterialFileContinuedNonAscii,                                                                           \
    "\\ で続けた行は ASCII の文字で始めてください (TOML の読み手が ASCII 以外の文字をここで扱えません)",    \
    "a line continued with \\ must go on with an ASCII character (the TOML reader cannot take another "   \
    "one there)")                                                                                             \
  X(kMaterialFileNonAsciiOutsideStrings,                                                                      \
    "ASCII 以外の文字は文字列 (\"...\") か注釈 (#) の中にだけ書けます (文字列でも \\ の直後には書けません)", \
    "a character beyond ASCII may stand only inside a string (\"...\") or a comment (#), and not right "     \
    "after \\ in a string")                                                                                    \
  X(kMaterialFileSyntax, "TOML として読めません: %1", "not TOML: %1")                                          \
  X(kMaterialFileTooDeep,                                                                                     \
    "キー、表の見出し、配列とインライン表の入れ子は %1 段までにしてください",                                  \
    "keys, table headers, arrays and inline tables may nest at most %1 levels deep")                          \
  X(kMaterialFileDateOrTime, "材料ファイルには日付や時刻は書けません", "a materials file holds no dates or times") \
  X(kMaterialFileBraceInArray, "配列の中では } の前に値か ] を置いてください",                                  \
    "in an array a value or ] comes before this }")                                                           \
  X(kMaterialFileBracketInKey,                                                                                \
    "表の見出しは [ か [[ の直後に表の名前を書いてください ([ はキーの前には置けません)",                    \
    "a table header names its table right after [ or [[ (a [ may not stand before a key)")                   \
  X(kMaterialFileNotNumber, "数値にしてください", "must be a number")                                          \
  X(kMaterialFileNotPositive, "正の有限の値にしてください: %1", "must be positive and finite: %1")            \
  X(kMaterialFileNotFinite, "有限の値にしてください: %1", "must be finite: %1")                                \
  X(kMaterialFileNotText, "文字列にしてください", "must be a text")                                            \
  X(kMaterialFileNotTrueFalse, "true か false にしてください", "must be true or false")                        \
  X(kMaterialFileNotNumbers, "数値の配列にしてください", "must be an array of numbers")                        \
  X(kMaterialFileNotEntries, "表の配列 ([[%1]]) にしてください", "must be an array of tables ([[%1]])")        \
  X(kMaterialFileUnknownKey, "知らないキーです", "unknown key")                                                \
  X(kMaterialFileMissing, "%1 がありません", "%1 is missing")                                                  \
  X(kMaterialFileEitherOr, "%1 と %2 のどちらか一方を与えてください", "give one of %1 and %2")                 \
  X(kMaterialFileReservedName, "%1 は予約された名前です", "%1 is a reserved name")                             \
  X(kMaterialFileTwice, "%1 がこのファイルに 2 度あります", "%1 is in this file twice")                        \
  X(kMaterialFileGapForm, "varshni, passler か passler-dispersion にしてください: %1", "must be varshni, passler or passler-dispersion: %1")           \
  X(kMaterialFileReplacesPreset, "材料ファイル %1 の %2 が、同じ名前のプログラムの材料に代わります",            \
    "Materials file %1 replaces the programs' own %2")                                                        \
  X(kMaterialFileReplacesPresetOfAlloys,                                                                      \
    "材料ファイル %1 の %2 が、同じ名前のプログラムの材料に代わります (%3 にも使われます)",                   \
    "Materials file %1 replaces the programs' own %2 (also in the alloys %3)")                                \
  X(kMaterialFileSkipped, "材料ファイルを読み込みませんでした: %1", "A materials file was not loaded: %1")     \
  X(kAlloyMemberUnknown, "合金 %1 の端の材料 %2 がありません", "The end member %2 of the alloy %1 is unknown") \
  X(kAlloyMemberForms, "合金 %1 の端の材料 %2 と %3 は同じ形の数値 (me, mh か Nc300, Nv300; Pässler のギャップ、谷、温度による質量、測定された真性密度は両方に同じ数値) で与えてください", \
    "The end members %2 and %3 of the alloy %1 must give the same kind of figures (me, mh or Nc300, Nv300; a Pässler gap, valleys, masses that follow temperature or a measured intrinsic density the same in both)") \
  X(kAlloyNeedsComposition, "%1 は合金です: 組成を --x で与えてください", "%1 is an alloy: give its composition with --x") \
  X(kAlloyComposition, "組成 x は 0 から %2 にしてください: %1", "The composition x must be from 0 to %2: %1")   \
  X(kCompositionWithoutAlloy, "--x は合金の組成です: %1 は合金ではありません", "--x is an alloy's composition: %1 is not an alloy") \
  X(kMaterialMassAtTemperature, "%1 の状態密度質量が %2 K で正の有限の値になりません", "The density-of-states masses of %1 are not positive and finite at %2 K") \
  X(kTooManyTemperatures, "温度の数が多すぎます: %1 (%2 まで)",                                               \
    "Too many temperatures: %1 (at most %2)")                                                                 \
  X(kBadFirstTemperature, "最初の温度は正の有限の値にしてください: %1",                                       \
    "The first temperature must be positive and finite: %1")                                                  \
  X(kLastTemperature, "最後の温度が有限の値ではありません: %1",                                               \
    "The last temperature is not finite: %1")                                                                 \
  X(kGridNotRising, "最初の温度 %1 が最後の温度 %2 より低くなっていません",                                   \
    "The first temperature %1 is not below the last temperature %2")                                          \
  X(kGridFalling, "最初の温度 %1 が最後の温度 %2 より高くなっています",                                       \
    "The first temperature %1 is above the last temperature %2")                                              \
  X(kBadTemperatureStep, "温度の刻みは正の有限の値にしてください: %1",                                        \
    "The temperature step must be positive and finite: %1")                                                   \
  X(kTooFewTemperatures, "温度の数は 2 以上にしてください: %1",                                               \
    "At least 2 temperatures are needed: %1")                                                                 \
  X(kEmptyTemperatureList, "温度の一覧が空です", "The list of temperatures is empty")                         \
  X(kTemperatureNotPositive, "温度は正の有限の値にしてください: %1",                                          \
    "A temperature must be positive and finite: %1")                                                          \
  X(kTemperatureOutOfRange, "温度は 0.0001 K から 100000 K までにしてください: %1 K",                         \
    "Temperatures must lie between 0.0001 K and 100000 K: %1 K")                                              \
  X(kTooManySpecies, "%1は %2 種までです (%3 種)", "At most %2 %1 species (%3 given)")                        \
  X(kSpeciesFields, "種は ΔE:N か ΔE:N:g で与えてください: '%1'",                                             \
    "A species is dE:N or dE:N:g: '%1'")                                                                      \
  X(kBetaAtTemperature, "%1 の beta は温度 %2 K で T + beta が正になる値にしてください: %3",                  \
    "beta of %1 must make T + beta positive at %2 K: %3")                                                     \
  X(kGapCloses, "%1 のバンドギャップが %2 K で閉じます (Eg = %3 eV)",                                         \
    "The band gap of %1 closes at %2 K (Eg = %3 eV)")                                                         \
  X(kNoIntegrationWorkspace, "積分の作業領域を確保できません",                                                \
    "No memory for the integration's workspace")                                                              \
  X(kIntegralNotConverging, "分布の積分が収束しません",                                                       \
    "The integral of the distribution does not converge")                                                     \
  X(kDefaultMaterialLabel, "既定 (Eg %1 eV)", "default (Eg %1 eV)")                                           \
  X(kGridCount, "温度の数は 2 以上の整数にしてください: %1",                                                  \
    "The number of temperatures must be a whole number of at least 2: %1")                                    \
  X(kCustomFiguresWithoutCustom,                                                                              \
    "--Eg0, --alpha, --beta, --me, --mh, --Nc300, --Nv300 は --material custom と使います",                   \
    "--Eg0, --alpha, --beta, --me, --mh, --Nc300, --Nv300 go with --material custom")                         \
  X(kCustomWithoutEg0, "--material custom には --Eg0 を指定してください",                                     \
    "--material custom needs --Eg0")                                                                          \
  X(kMassesAndStates, "--me/--mh と --Nc300/--Nv300 は同時に使えません",                                      \
    "--me/--mh and --Nc300/--Nv300 do not go together")                                                       \
  X(kCustomWithoutStates,                                                                                     \
    "--material custom には --me と --mh (または --Nc300 と --Nv300) を指定してください",                     \
    "--material custom needs --me and --mh (or --Nc300 and --Nv300)")                                         \
  X(kHalfTheMasses, "--me と --mh は 2 つとも指定してください", "--me and --mh go together")                  \
  X(kHalfTheStates, "--Nc300 と --Nv300は 2 つとも指定してください",                                          \
    "--Nc300 and --Nv300 go together")                                                                        \
  X(kGridAndList, "--temperatures と --temperature-list は同時に使えません",                                  \
    "--temperatures and --temperature-list do not go together")                                               \
  X(kGridForm,                                                                                                \
    "--temperatures は FROM:TO:STEP, log:FROM:TO:COUNT, inverse:FROM:TO:COUNT "                              \
    "の形で指定してください: %1",                                                                             \
    "--temperatures takes FROM:TO:STEP, log:FROM:TO:COUNT or inverse:FROM:TO:COUNT: %1")                      \
  X(kListTooLong, "温度の一覧 '%1' の温度が多すぎます (%2 まで)",                                             \
    "The list of temperatures '%1' has too many (at most %2)")                                                \
  X(kListLineNotATemperature, "温度の一覧 '%1' の %2 行目が温度として読めません: %3",                         \
    "Line %2 of the list of temperatures '%1' is not a temperature: %3")                                      \
  X(kListWithoutTemperatures, "温度の一覧 '%1' に温度がありません",                                           \
    "The list of temperatures '%1' holds no temperature")                                                     \
  X(kUnknownMaterial, "不明な材料です: %1 (%2)", "Unknown material: %1 (%2)")                                 \
  X(kUnknownConstants, "不明な定数の組です: %1 (codata, fixed)",                                              \
    "Unknown set of constants: %1 (codata, fixed)")                                                           \
  X(kUnknownIonization, "不明なイオン化の扱いです: %1 (incomplete, complete)",                                \
    "Unknown ionization: %1 (incomplete, complete)")                                                          \
  X(kUnknownStatistics, "不明な統計です: %1 (boltzmann, fermi-dirac)",                                        \
    "Unknown statistics: %1 (boltzmann, fermi-dirac)")                                                        \
  X(kUnknownGrid, "不明な温度の格子です: %1 (linear, log, inverse)",                                          \
    "Unknown temperature grid: %1 (linear, log, inverse)")                                                    \
  X(kSummaryModel, "モデル: ", "Model: ")                                                                     \
  X(kSummaryBoltzmann, ", ボルツマン統計", ", Boltzmann")                                                     \
  X(kSummaryFermiDirac, ", フェルミ・ディラック統計", ", Fermi-Dirac")                                        \
  X(kSummarySpecies, ", ドナー %1 種, アクセプタ %2 種", ", donors %1, acceptors %2")                         \
  X(kSummaryDegenerate, " (縮退度あり)", " (with degeneracies)")                                              \
  X(kSummaryComplete, ", 完全電離", ", complete ionization")                                                  \
  X(kSummaryLinearGrid, ", %1 K から %2 K 刻み", ", %2 K steps from %1 K")                                    \
  X(kSummaryLogGrid, ", %1 K から %2 K まで 対数で等間隔に %3 点",                                            \
    ", %3 points from %1 K to %2 K evenly in log T")                                                          \
  X(kSummaryInverseGrid, ", %1 K から %2 K まで 1/T で等間隔に %3 点",                                        \
    ", %3 points from %1 K to %2 K evenly in 1/T")                                                            \
  X(kSummaryList, ", 一覧の %1 点", ", %1 listed points")                                                     \
  X(kSummaryCodata, ", 定数 CODATA 2022", ", constants CODATA 2022")                                          \
  X(kSummaryFixed, ", 定数 従来値", ", traditional constants")                                                \
  X(kUnknownParameter, "不明なパラメータです: %1 (dED1, ND1, dEA1, NA1, dED2, ...)",                          \
    "Unknown parameter: %1 (dED1, ND1, dEA1, NA1, dED2, ...)")                                                \
  X(kNoSuchSpecies, "%1 の%2はありません (%3 種)", "%1: no such %2 (%3 species)")                             \
  X(kScanForm2, "走査は NAME=lin:FROM:TO:COUNT か NAME=log:FROM:TO:COUNT の形です: %1",                       \
    "A scan takes NAME=lin:FROM:TO:COUNT or NAME=log:FROM:TO:COUNT: %1")                                      \
  X(kUnknownScanParameter, "不明なパラメータです: %1", "Unknown parameter: %1")                               \
  X(kScanCount, "走査の点の数は 2 から %1 までの整数です: %2",                                                \
    "The number of points of a scan is a whole number from 2 to %1: %2")                                      \
  X(kScanNotFinite, "走査の範囲が有限の値ではありません: %1",                                                 \
    "The range of the scan is not finite: %1")                                                                \
  X(kLogScanNotPositive, "対数の走査には正の値の範囲が要ります: %1",                                          \
    "A log scan needs a range of positive values: %1")                                                        \
  X(kRootNotFound, "%1が %2 K で求まりません (%3)", "%1 cannot be found at %2 K (%3)")                        \
  X(kIterationNotConverging, "反復が収束しません", "the iteration does not converge")                         \
  X(kNoBracket, "根を挟む区間が見つかりません", "no interval brackets the root")                              \
  X(kIntrinsicDensityWord, "真性キャリア密度", "The intrinsic carrier density")                               \
  X(kFermiLevelWord, "フェルミ準位", "The Fermi level")                                                       \
  X(kRowNotFinite, "温度 %1 K の結果が有限の値になりません", "The results at %1 K are not finite")            \
  X(kRowNotNeutral, "温度 %1 K で電荷の中性が保てません (ln(Q-/Q+) = %2)",                                    \
    "Charge neutrality does not hold at %1 K (ln(Q-/Q+) = %2)")                                               \
  X(kNoRootWorkspace, "求根法の作業領域を確保できません",                                                     \
    "No memory for the root finder's workspace")                                                              \
  X(kTableRowsOnly, "結果ファイルと表には 100 行の表だけを書けます (温度は %1 点)",                           \
    "Result files and the table hold tables of 100 rows only (%1 temperatures)")                              \
  X(kTemperatureShownAsZero,                                                                                  \
    "温度 %1 K は表に 0 と示されてしまいます (0.0005 K 以上にしてください)",                                  \
    "The temperature %1 K would show as 0 in the table (0.0005 K or more, please)")                           \
  /* Files, measured data and fits. */                                                                        \
  X(kCannotSave, "'%1' に保存できません: %2", "Cannot save '%1': %2")                                         \
  X(kWriteFailed, "'%1' への書き込みに失敗しました: %2", "Writing '%1' failed: %2")                           \
  X(kNotARegularFile, "'%1' は通常のファイルではありません", "'%1' is not a regular file")                    \
  X(kDanglingLink, "'%1' はリンク先のないシンボリックリンクです",                                             \
    "'%1' is a symbolic link to nothing")                                                                     \
  X(kCannotOpen, "'%1' を開けません: %2", "Cannot open '%1': %2")                                             \
  X(kFileTooLarge, "'%1' が大きすぎます (%2 バイトまで)", "'%1' is too large (at most %2 bytes)")             \
  X(kCannotRead, "'%1' を読めません: %2", "Cannot read '%1': %2")                                             \
  X(kNotAText, "'%1' はテキストのファイルではありません", "'%1' is not a text file")                          \
  X(kStandardInput, "標準入力", "standard input")                                                            \
  X(kShortReadFailed,                                                                                         \
    "'%1' の %2 行目 %3 から読み取れませんでした。以降の行は直前の値の繰り返しです。",                        \
    "'%1' could not be read from row %2, %3, on. The rows after it repeat the values before.")                \
  X(kNotChargeNeutral,                                                                                        \
    "電荷中性でない行があります (最初は T = %1 K、p + N⁺ ≠ n + N⁻)。"                 \
    "濃度と準位を確かめてください。",                                                                         \
    "Rows not charge-neutral, the first at T = %1 K (p + N⁺ ≠ n + N⁻): check the "                      \
    "concentrations and levels.")                                                                             \
  X(kNegativeConcentrationComputed,                                                                           \
    "%1 が負です (%2 cm⁻³)。固定モデルはこの値のまま計算しますが、表は物理的な結果ではありません。",       \
    "%1 is negative (%2 cm⁻³): the fixed model computes with it as given, but the rows are not "        \
    "physical.")                                                                                              \
  X(kBalanceLostInRounding,                                                                                   \
    "T = %1 K から %2 K では電荷の釣り合いが丸め誤差に埋もれています (ドナーとアクセプタの電荷が"          \
    "総量の丸めの範囲で打ち消し合っています)。ここの EF, n, p は正確ではありません。",                  \
    "From T = %1 K to %2 K the balance of charges is lost in rounding (the donors' and acceptors' "         \
    "charges cancel to within the rounding of their totals): EF, n and p there are not accurate.")          \
  X(kShortReadRunOn,                                                                                          \
    "'%1' の %2 行目 %3 の数値の後に、空白も改行もなく文字が続いています。"       \
    "以降の列はずれているかもしれません。",                                                                   \
    "'%1' has characters right after the number in row %2, %3, with no space or line end. "                   \
    "The columns after it may be shifted.")                                                                   \
  X(kShortReadCut,                                                                                            \
    "'%1' は %2 行目 %3 の数値の直後で終わっています。この数値は途中で切れているかもしれません。",            \
    "'%1' ends right after the number in row %2, %3. That number may have been cut.")                         \
  X(kCannotLoad, "'%1' を読み込めません: %2", "Cannot load '%1': %2")                                         \
  X(kNoFirstRow, "'%1' の先頭から T, EF(T), n(T), p(T) の 4 つの数値を読み取れません",                        \
    "The four numbers T, EF(T), n(T), p(T) cannot be read from the start of '%1'")                            \
  X(kMeasuredDataLine, "測定データ '%1' の %2 行目: %3", "Measured data '%1', line %2: %3")                   \
  X(kMeasuredHeading,                                                                                         \
    "見出しには温度 (T_K か T_C) と値 (n_cm3, p_cm3, n_m3, p_m3, RH_cm3C, RH_m3C, VH_V, VH_mV のどれか) "     \
    "の列が要ります",                                                                                         \
    "The heading needs a temperature column (T_K or T_C) and a value column (n_cm3, p_cm3, n_m3, "            \
    "p_m3, RH_cm3C, RH_m3C, VH_V or VH_mV)")                                                                  \
  X(kMeasuredTwoOrThree, "列は 2 つか 3 つです", "A line has 2 or 3 columns")                                 \
  X(kMeasuredColumnCount, "列の数が %1 です (%2 列のはず)", "%1 columns (%2 expected)")                       \
  X(kMeasuredTooManyRows, "行が多すぎます (%1 行まで)", "Too many lines (at most %1)")                        \
  X(kMeasuredNotANumber, "数として読めません: %1", "Not a number: %1")                                        \
  X(kMeasuredTemperature, "温度は正にしてください: %1", "The temperature must be positive: %1")               \
  X(kMeasuredDensity, "密度は正の有限の値にしてください: %1",                                                 \
    "The density must be positive and finite: %1")                                                            \
  X(kMeasuredSigma, "sigma_rel は正にしてください: %1", "sigma_rel must be positive: %1")                     \
  X(kMeasuredSigmaTooSmall,                                                                                   \
    "sigma_rel %1 は小さすぎます: 密度をこれより精しく測ることはできず、"           \
    "モデルの計算の精度も超えます (%2 以上)",                                                                 \
    "sigma_rel %1 is too small: no density is measured, nor the model computed, that closely "                \
    "(at least %2)")                                                                                          \
  X(kMeasuredEmpty, "測定データ '%1' に測定点がありません", "Measured data '%1' hold no point")               \
  X(kMeasuredPoint, "測定点 %1: %2", "Point %1: %2")                                                        \
  X(kMeasuredLengths, "温度、値、sigma_rel の数がそろいません (%1, %2, %3)",                                  \
    "The temperatures, the values and sigma_rel differ in length (%1, %2, %3)")                               \
  X(kMeasuredNoPoint, "測定点がありません", "There is no point")                                            \
  X(kMeasuredTooManyPoints, "測定点が多すぎます (%1 点まで)", "Too many points (at most %1)")                 \
  X(kNotDeterminedCompensating,                                                                               \
    "%1 はこのデータでは決まりません: %2 が %1 に近づく測定点がありません",                                   \
    "The data do not determine %1: no point has %2 near %1")                                                  \
  X(kNotDeterminedError, "%1 はこのデータでは決まりません: 標準誤差が値を超えます",                           \
    "The data do not determine %1: its standard error exceeds its value")                                     \
  X(kNoParametersToFit, "当てはめるパラメータを指定してください (dED1, ND1, dEA1, NA1, ...)",                 \
    "Name the parameters to fit (dED1, ND1, dEA1, NA1, ...)")                                                 \
  X(kParameterTwice, "%1 が 2 度指定されています", "%1 is given twice")                                       \
  X(kHallFactor, "ホール係数 r_H は正の値にしてください: %1",                                                 \
    "The Hall factor r_H must be positive: %1")                                                               \
  X(kTooFewPoints,                                                                                            \
    "測定点が %1 点では %2 個のパラメータを当てはめられません (%3 点以上が要ります)",                         \
    "%1 points cannot fit %2 parameters (%3 or more are needed)")                                             \
  X(kFitTooLong,                                                                                              \
    "この当てはめは数分かかります: %1 点 × 不純物 %2 種 × (パラメータ %3 + 2) = %4 が上限 %5 を超えます。"     \
    "点を間引くか、パラメータを減らしてください",                                                             \
    "This fit would take minutes: %1 points x %2 species x (%3 parameters + 2) = %4 passes the limit %5; "   \
    "thin the points or free fewer parameters")                                                               \
  X(kStartAboveZero,                                                                                          \
    "%1 を当てはめるには 0 より大きい初期値が要ります (データから推定もできます)",                            \
    "Fitting %1 needs a start above 0 (or a start estimated from the data)")                                  \
  X(kNoFitWorkspace, "当てはめの作業領域を確保できません", "No memory for the fit's workspace")               \
  X(kFitStopped, "中止しました", "Stopped")                                                                   \
  X(kFitIterations, "反復が %1 回で収束しません", "No convergence in %1 iterations")                          \
  X(kFitNoProgress, "当てはめが進みません (%1)", "The fit makes no progress (%1)")                            \
  X(kFitOutOfRange, "%1 = %2 %3 は物理的にありうる範囲の外です",                                              \
    "%1 = %2 %3 lies outside what it can physically be")                                                      \
  X(kFitUnsolvable, "モデルが解けない値で当てはめが止まりました",                                             \
    "The fit ended at values where the model cannot be solved")                                               \
  X(kSpeciesExcitedState, "%1 の励起状態は縮退度と (meV の) エネルギーとも 0 以上です: %2, %3",             \
    "%1: the excited state's degeneracy and energy (meV) are 0 or more: %2, %3")                            \
  X(kScreeningNotValid, "準位の濃度依存の係数 (meV·cm) は 0 以上の有限の値です: %1",                          \
    "The coefficient of a doping-dependent level (meV cm) is finite and 0 or more: %1")                      \
  X(kExcitedStateForm, "励起状態は G1:ΔE1 (縮退度:meV) の形です: %1",                                        \
    "An excited state is G1:DE1 (degeneracy:meV): %1")                                                       \
  /* Hall data. */                                                                                            \
  X(kMobilityRatioForm,                                                                                       \
    "--mobility-ratio は B, lin:B0:B1, pow:B300:K のどれかで、300 K で正の値です: %1",                      \
    "--mobility-ratio is B, lin:B0:B1 or pow:B300:K, positive at 300 K: %1")                                  \
  X(kGeometryQuantity, "--%1 は正の数に単位を付けたものです: %2",                                             \
    "--%1 is a positive number with its unit: %2")                                                            \
  X(kHallVoltageNeedsGeometry, "ホール電圧には --current, --field, --thickness が要ります",                   \
    "A Hall voltage needs --current, --field and --thickness")                                                \
  X(kMeasuredHall, "ホール係数は有限の値にしてください: %1", "The Hall coefficient must be finite: %1")      \
  X(kMeasuredSigmaAbsolute, "sigma は正にしてください: %1", "sigma must be positive: %1")                    \
  X(kHallStartFromData, "--fit-start data は密度のデータから推定します: ホール係数では開始値を与えてください", \
    "--fit-start data estimates from densities: for Hall coefficients give the start values")               \
  X(kMobilityRatioNotPositiveAt, "移動度比 b = μn/μp は測定のどの温度でも正です: T = %1 K で %2",              \
    "The mobility ratio b = μn/μp must be positive at every measured temperature: %2 at T = %1 K")           \
  X(kMeasuredHallZero, "ホール係数が 0 では sigma_rel の不確かさも 0 になります: %1",                          \
    "A Hall coefficient of 0 leaves sigma_rel no uncertainty: %1")                                           \
  X(kMeasuredHallBeyondRange,                                                                                 \
    "ホール電圧 %1 は試料の電流、磁束密度、厚さで R_H = %2 cm³/C になり、数の範囲を外れます",                  \
    "The Hall voltage %1 gives R_H = %2 cm³/C with the sample's current, field and thickness: beyond "      \
    "the range of numbers")                                                                                   \
  X(kMobilityRatioUse, "b はホール係数のデータでだけ当てはめられます",                                       \
    "b can be fitted only to Hall coefficients")                                                              \
  /* How good a fit is. */                                                                                    \
  X(kFitWarnChi2,                                                                                             \
    "χ²/自由度 = %1: 与えた sigma_rel が正しければ、これほどのずれが偶然に起こる確率は %2 です。"             \
    "モデルはデータを誤差の範囲で表していません",                                                             \
    "chi2/dof = %1: with the sigma_rel given, a misfit this large happens by chance with probability "        \
    "%2; the model does not describe the data within their errors")                                           \
  X(kFitWarnStreaks,                                                                                          \
    "残差の符号が長く続きます (%2 点に %1 の連、偶然なら約 %3): モデルの形がデータの形と合っていません",      \
    "The residuals run in long streaks of one sign (%1 runs in %2 points, about %3 by chance): the "          \
    "model's shape misses the data's")                                                                        \
  X(kFitWarnCorrelation, "%1 と %2 の相関が %3 です: データが決めるのはこの 2 つの組み合わせだけです",        \
    "%1 and %2 are correlated by %3: the data determine only a combination of the two")                      \
  X(kFitWarnBound, "%1 は取りうる範囲の端で止まりました (%2 %3)",                                             \
    "%1 stopped at the edge of its range (%2 %3)")                                                            \
  X(kFitWarnOtherMinimum,                                                                                      \
    "別の開始値からの当てはめが、ほぼ同じよさの別の極小に着きました (χ² = %1、こちらは %2): %3",              \
    "A fit from another start ended at a distinct minimum that fits about as well (chi2 = %1 against %2): "  \
    "%3")                                                                                                     \
  X(kFitErrorsScaled, "sigma_rel がないため、標準誤差は √(χ²/自由度) = %1 倍してあります",                   \
    "No sigma_rel given: the standard errors are scaled by sqrt(chi2/dof) = %1")                              \
  /* carrier-sweep's reports. */                                                                              \
  X(kFitNotDetermined, "決まりません", "not determined")                                                      \
  X(kFitDegreesOfFreedom, "自由度", "degrees of freedom")                                                     \
  /* The language option. */                                                                                  \
  X(kHelpLanguage, "表示の言語: ja (日本語、既定) か en (英語); 環境変数 CARRIER_LANG も同じ",                \
    "the language shown: ja (Japanese, the default) or en (English); so does the environment "                \
    "variable CARRIER_LANG")                                                                                  \
  X(kUnknownLanguage, "--lang は %2 のどれかです: %1", "--lang is one of %2: %1")

#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
CARRIER_CORE_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kCoreMessages{CARRIER_CORE_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
