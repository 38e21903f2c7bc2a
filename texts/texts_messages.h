/*
 * Builds the message constants and the array of them from one list macro, so that a message is
 * written once and both follow. CARRIER_TEXT_MESSAGES calls its argument X for each entry with a
 * name, the Japanese text and the English text. The macros below it give X two meanings in turn:
 * first a constant for the entry, then its bare name as an element of the array. A new message
 * therefore needs only an X(...) of its own in the list, with a backslash on every line but the
 * list's last.
 */
#pragma once

#include <array>

#include "base/message.h"

// The messages of reading texts into the model (its settings, a grid, a scan, a temperature
// list), in both languages.
#define CARRIER_TEXT_MESSAGES(X)                                                             \
  X(kSpeciesForm, "%1 は DE:N または DE:N:G の形で指定してください: %2",                     \
    "%1 takes DE:N or DE:N:G: %2")                                                           \
  X(kAlloyNeedsComposition, "%1 は合金です: 組成を --x で与えてください",                    \
    "%1 is an alloy: give its composition with --x")                                         \
  X(kCompositionWithoutAlloy, "--x は合金の組成です: %1 は合金ではありません",               \
    "--x is an alloy's composition: %1 is not an alloy")                                     \
  X(kSpeciesFields, "種は ΔE:N か ΔE:N:g で与えてください: '%1'",                            \
    "A species is dE:N or dE:N:g: '%1'")                                                     \
  X(kGridCount, "温度の数は 2 以上の整数にしてください: %1",                                 \
    "The number of temperatures must be a whole number of at least 2: %1")                   \
  X(kCustomFiguresWithoutCustom,                                                             \
    "--alpha, --beta, --me, --mh, --Nc300, --Nv300 は --material custom と使います",         \
    "--alpha, --beta, --me, --mh, --Nc300, --Nv300 go with --material custom")               \
  X(kCustomWithoutEg0, "--material custom には --Eg0 を指定してください",                    \
    "--material custom needs --Eg0")                                                         \
  X(kMassesAndStates, "--me/--mh と --Nc300/--Nv300 は同時に使えません",                     \
    "--me/--mh and --Nc300/--Nv300 do not go together")                                      \
  X(kCustomWithoutStates,                                                                    \
    "--material custom には --me と --mh (または --Nc300 と --Nv300) を指定してください",    \
    "--material custom needs --me and --mh (or --Nc300 and --Nv300)")                        \
  X(kHalfTheMasses, "--me と --mh は 2 つとも指定してください", "--me and --mh go together") \
  X(kHalfTheStates, "--Nc300 と --Nv300は 2 つとも指定してください",                         \
    "--Nc300 and --Nv300 go together")                                                       \
  X(kGridAndList, "--temperatures と --temperature-list は同時に使えません",                 \
    "--temperatures and --temperature-list do not go together")                              \
  X(kGridForm,                                                                               \
    "--temperatures は FROM:TO:STEP, log:FROM:TO:COUNT, inverse:FROM:TO:COUNT "             \
    "の形で指定してください: %1",                                                            \
    "--temperatures takes FROM:TO:STEP, log:FROM:TO:COUNT or inverse:FROM:TO:COUNT: %1")     \
  X(kListTooLong, "温度の一覧 '%1' の温度が多すぎます (%2 まで)",                            \
    "The list of temperatures '%1' has too many (at most %2)")                               \
  X(kListLineNotATemperature, "温度の一覧 '%1' の %2 行目が温度として読めません: %3",        \
    "Line %2 of the list of temperatures '%1' is not a temperature: %3")                     \
  X(kListWithoutTemperatures, "温度の一覧 '%1' に温度がありません",                          \
    "The list of temperatures '%1' holds no temperature")                                    \
  X(kUnknownMaterial, "不明な材料です: %1 (%2)", "Unknown material: %1 (%2)")                \
  X(kUnknownConstants, "不明な定数の組です: %1 (codata, fixed)",                             \
    "Unknown set of constants: %1 (codata, fixed)")                                          \
  X(kUnknownIonization, "不明なイオン化の扱いです: %1 (incomplete, complete, altermatt)",    \
    "Unknown ionization: %1 (incomplete, complete, altermatt)")                              \
  X(kUnknownGapNarrowing, "不明なバンドギャップの縮小です: %1 (%2)",                         \
    "Unknown band-gap narrowing: %1 (%2)")                                                   \
  X(kUnknownStatistics, "不明な統計です: %1 (boltzmann, fermi-dirac)",                       \
    "Unknown statistics: %1 (boltzmann, fermi-dirac)")                                       \
  X(kUnknownGrid, "不明な温度の格子です: %1 (linear, log, inverse)",                         \
    "Unknown temperature grid: %1 (linear, log, inverse)")                                   \
  X(kUnknownMobility, "不明な移動度のモデルです: %1 (%2)", "Unknown mobility model: %1 (%2)") \
  X(kUnknownDopant, "不明なドーパントです: %1 (%2)", "Unknown dopant: %1 (%2)")                \
  X(kScanForm2, "走査は NAME=lin:FROM:TO:COUNT か NAME=log:FROM:TO:COUNT の形です: %1",      \
    "A scan takes NAME=lin:FROM:TO:COUNT or NAME=log:FROM:TO:COUNT: %1")                     \
  X(kUnknownScanParameter, "不明なパラメータです: %1", "Unknown parameter: %1")              \
  X(kExcitedStateForm, "励起状態は G1:ΔE1 (縮退度:meV) の形です: %1",                        \
    "An excited state is G1:DE1 (degeneracy:meV): %1")

// Makes one entry a definition: X(kUnknownMaterial, a, b) becomes inline constexpr MessageKind
// kUnknownMaterial{a, b}; with the semicolon supplied here, as the list has nothing between its
// entries. Being inline, the constant is one object however many source files include the header.
// The Japanese text comes first: swapped texts would still compile and show in the wrong language.
// A text split over several literals, as in kGridForm, joins into one argument as long as no comma
// stands between the pieces; commas inside the quotes do not divide arguments.
#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
// The constants must be defined before the array below, which names them. The %1, %2 and %3 of a
// text number its values and not their order of appearance: kListLineNotATemperature shows the
// list's name %1 before the line %2 in Japanese, but the line first in English. A translation may
// thus reorder its sentence freely, while renumbering a value means changing both texts and the
// calls that pass the values.
CARRIER_TEXT_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kTextMessages{CARRIER_TEXT_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
