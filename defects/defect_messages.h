/*
 * Keeps each message's name, Japanese text and English text together in one macro list, which is
 * expanded twice: first into a constant for each entry, then into an array of those same
 * constants. An entry added to the list therefore reaches both without a second edit. The solver
 * hands a constant to Say with its values in order, and %1, %2 and %3 stand for those values by
 * position, not by where they appear in the sentence. A change in the order or number of the
 * values at a call must be matched in both texts. Some entries are single words that fill a
 * parameter of another message, as kDefectPositive fills %3 of kDefectNoNeutralLevel.
 */
#pragma once

#include <array>

#include "base/message.h"

// The messages of defect systems and of their files, in both languages.
#define CARRIER_DEFECT_MESSAGES(X)                                                                                                \
  X(kDefectNotPositive, "欠陥の系の %1 は正の有限の値にしてください: %2",                                                         \
    "The defect system's %1 must be positive and finite: %2")                                                                     \
  X(kDefectDosRange,                                                                                                              \
    "状態密度のエネルギーは昇順で、0 (価電子帯の上端) より下からギャップ %1 eV より上までに" \
    "してください",                                                                                                               \
    "The density of states' energies must ascend from below 0 (the valence band's top) to above "                                 \
    "the gap of %1 eV")                                                                                                           \
  X(kDefectDosStates, "状態密度は有限で負でない値にしてください (%1 eV で %2)",                                                   \
    "The density of states must be finite and not negative (%2 at %1 eV)")                                                        \
  X(kDefectNoStates, "欠陥 %1 には荷電状態がありません", "The defect %1 has no charge states")                                    \
  X(kDefectFrozenBeyondTotal, "欠陥 %1 の固定した荷電状態の濃度が、固定した全濃度を超えます",                                     \
    "The frozen charge states of %1 hold more than its frozen total")                                                             \
  X(kDefectStateField, "欠陥 %1 の荷電状態 %2 の %3 は有限の値にしてください: %4",                                                \
    "The %3 of %1's charge state %2 must be finite: %4")                                                                          \
  X(kDefectNoNeutralLevel,                                                                                                        \
    "状態密度の範囲 (%1 から %2 eV) に電気的に中性となるフェルミ準位がありません: 全体が %3 "   \
    "に帯電したままです",                                                                                                         \
    "No Fermi level from %1 to %2 eV (the density of states' range) is charge-neutral: the "                                      \
    "system stays %3 throughout")                                                                                                 \
  X(kDefectPositive, "正", "positive")                                                                                            \
  X(kDefectNegative, "負", "negative")                                                                                            \
  X(kDefectFileLine, "%1, %2 行目: %3", "%1, line %2: %3")                                                                        \
  X(kDefectFileField, "%1 がありません、または数ではありません", "%1 is missing or not a number")                                 \
  X(kDefectFileList, "%1 は数のリストにしてください", "%1 must be a list of numbers")                                             \
  X(kDefectFileDos, "状態密度がありません: dos と edos、または dos_file を指定してください",                                      \
    "No density of states: give dos and edos, or dos_file")                                                                       \
  X(kDefectTooMany, "荷電状態が多すぎます (全部で %1 まで)", "Too many charge states (%1 in all at most)") \
  X(kDefectScFermiShort, "ファイルが途中で終わっています", "the file ends too soon")                                              \
  X(kDefectScFermiFields, "%1 つの値が必要です", "%1 values are needed")                                                          \
  X(kDefectScFermiNumber, "数ではありません: %1", "not a number: %1")                                                             \
  X(kDefectScFermiUnknown, "先に名前のない欠陥です: %1", "a defect not named before: %1")                                         \
  X(kDefectDosFile,                                                                                                               \
    "%1: 状態密度は 2 行 (エネルギー, 状態) か、列 (エネルギー, 状態[, 状態]) にしてください",                                    \
    "%1: a density of states is two rows (energies, states) or columns (energy, states[, "                                        \
    "states])")

// The texts go into MessageKind by position, Japanese first, so an entry with its texts swapped
// would still compile and show the wrong language. An entry needs exactly three arguments:
// neighbouring literals without a comma between them join into one text, and commas inside quotes
// do not split it. Being inline, each constant is one object shared by the sources that include
// this header.
#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
// X(kDefectPositive, "正", "positive") becomes inline constexpr MessageKind kDefectPositive{"正",
// "positive"}; here, the semicolon coming from the macro. This expansion must stay ahead of
// kDefectMessages, whose initialiser names the constants defined here. That array takes its length
// from the list, in the list's order.
CARRIER_DEFECT_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kDefectMessages{CARRIER_DEFECT_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
