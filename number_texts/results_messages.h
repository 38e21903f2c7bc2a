/*
 * Builds the message constants from one list, CARRIER_RESULT_MESSAGES, whose entries each hold a
 * constant's name, its Japanese text and its English text. The list is expanded twice with
 * different macros passed as X: first to define a MessageKind constant per entry, then to name
 * those constants as the elements of kResultMessages. A new entry therefore gets its constant and
 * its place in the array together. The marks %1, %2 and %3 stand for values filled in by position,
 * so both texts of an entry must give each number the same meaning.
 */
#pragma once

#include <array>

#include "base/message.h"

// The messages of number texts, the results table and the result file, in both languages.
#define CARRIER_RESULT_MESSAGES(X)                                                                      \
  X(kCannotSave, "'%1' に保存できません: %2", "Cannot save '%1': %2")                                   \
  X(kWriteFailed, "'%1' への書き込みに失敗しました: %2", "Writing '%1' failed: %2")                     \
  X(kNotARegularFile, "'%1' は通常のファイルではありません", "'%1' is not a regular file")              \
  X(kDanglingLink, "'%1' はリンク先のないシンボリックリンクです",                                       \
    "'%1' is a symbolic link to nothing")                                                               \
  X(kCannotOpen, "'%1' を開けません: %2", "Cannot open '%1': %2")                                       \
  X(kFileTooLarge, "'%1' が大きすぎます (%2 バイトまで)", "'%1' is too large (at most %2 bytes)")       \
  X(kCannotRead, "'%1' を読めません: %2", "Cannot read '%1': %2")                                       \
  X(kNotAText, "'%1' はテキストのファイルではありません", "'%1' is not a text file")                    \
  X(kStandardInput, "標準入力", "standard input")                                                       \
  X(kShortReadFailed,                                                                                   \
    "'%1' の %2 行目 %3 から読み取れませんでした。以降の行は直前の値の繰り返しです。",                  \
    "'%1' could not be read from row %2, %3, on. The rows after it repeat the values before.")          \
  X(kShortReadRunOn,                                                                                    \
    "'%1' の %2 行目 %3 の数値の後に、空白も改行もなく文字が続いています。" \
    "以降の列はずれているかもしれません。",                                                             \
    "'%1' has characters right after the number in row %2, %3, with no space or line end. "             \
    "The columns after it may be shifted.")                                                             \
  X(kShortReadCut,                                                                                      \
    "'%1' は %2 行目 %3 の数値の直後で終わっています。この数値は途中で切れているかもしれません。",      \
    "'%1' ends right after the number in row %2, %3. That number may have been cut.")                   \
  X(kCannotLoad, "'%1' を読み込めません: %2", "Cannot load '%1': %2")                                   \
  X(kNoFirstRow, "'%1' の先頭から T, EF(T), n(T), p(T) の 4 つの数値を読み取れません",                  \
    "The four numbers T, EF(T), n(T), p(T) cannot be read from the start of '%1'")

// The semicolon is part of the macro because the list puts nothing between its entries:
// kStandardInput becomes inline constexpr MessageKind kStandardInput{"標準入力", "standard input"};
// and the next definition follows directly.
#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
// This expansion has to come before kResultMessages, whose initializer uses the constants by name.
CARRIER_RESULT_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kResultMessages{CARRIER_RESULT_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
