#pragma once

#include <array>

#include "base/message.h"

// The messages of the bottom layer in both languages: floating-point errors and why a file
// operation failed. Each layer above keeps its own messages beside its code (carrier_messages.h,
// fit_messages.h, ...), in the same form: the Japanese texts are the program's own and stay as
// they are; a new message is one line, with both texts and the same parameters (%1 ... %9).
#define CARRIER_CORE_MESSAGES(X)                                                                 \
  X(kNotAFloat, "'%1' は浮動小数点数ではありません", "'%1' is not a floating-point number")      \
  X(kZeroDivide, "0 による浮動小数点数除算", "Floating-point division by zero")                  \
  X(kOverflow, "浮動小数点数のオーバーフロー", "Floating-point overflow")                        \
  X(kInvalidOperation, "不正な浮動小数点数演算命令", "Invalid floating-point operation")         \
  X(kReasonNotPermitted, "操作が許可されていません", "Operation not permitted")                  \
  X(kReasonNoSuchFile, "ファイルまたはフォルダーがありません", "No such file or folder")         \
  X(kReasonInterrupted, "システムコールが割り込まれました", "Interrupted system call")           \
  X(kReasonInputOutput, "入出力エラーです", "Input/output error")                                \
  X(kReasonNoDeviceOrAddress, "デバイスまたはアドレスがありません", "No such device or address") \
  X(kReasonTryAgain, "リソースが一時的に使えません", "Resource temporarily unavailable")         \
  X(kReasonNoMemory, "メモリーが足りません", "Out of memory")                                    \
  X(kReasonAccessDenied, "アクセスが拒否されました", "Permission denied")                        \
  X(kReasonBusy, "デバイスまたはリソースが使用中です", "Device or resource busy")                \
  X(kReasonExists, "ファイルがすでにあります", "File exists")                                    \
  X(kReasonCrossDevice, "別のデバイスをまたぐ操作です", "Operation across devices")              \
  X(kReasonNoDevice, "デバイスがありません", "No such device")                                   \
  X(kReasonNotAFolder, "フォルダーではありません", "Not a folder")                               \
  X(kReasonIsAFolder, "フォルダーです", "Is a folder")                                           \
  X(kReasonInvalidArgument, "引数が正しくありません", "Invalid argument")                        \
  X(kReasonSystemFileTable, "システム全体で開いているファイルが多すぎます",                      \
    "Too many open files in the system")                                                         \
  X(kReasonTooManyOpenFiles, "開いているファイルが多すぎます", "Too many open files")            \
  X(kReasonTextBusy, "ファイルが使用中です", "File in use")                                      \
  X(kReasonFileTooLarge, "ファイルが大きすぎます", "File too large")                             \
  X(kReasonNoSpace, "デバイスに空き領域がありません", "No space left on device")                 \
  X(kReasonReadOnlyFileSystem, "読み取り専用のファイルシステムです", "Read-only file system")    \
  X(kReasonTooManyLinks, "リンクが多すぎます", "Too many links")                                 \
  X(kReasonNameTooLong, "ファイル名が長すぎます", "File name too long")                          \
  X(kReasonSymbolicLinkLoop, "シンボリックリンクの階層が多すぎます",                             \
    "Too many levels of symbolic links")                                                         \
  X(kReasonQuotaExceeded, "ディスク使用量の上限を超えました", "Disk quota exceeded")             \
  X(kReasonStaleHandle, "ファイルハンドルが古くなっています", "Stale file handle")               \
  X(kReasonValueTooLarge, "値が大きすぎます", "Value too large")

#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
// This expansion must come before the one that fills kCoreMessages, which uses the constants by
// name. A name used in two rows stops the build here as a redefinition. In the second expansion
// each row yields its name and a comma; the comma left after the last one is allowed in a braced
// list. The array's element type and length are deduced from that list, so a new row needs no
// count to be updated. The array holds copies of the constants, that is, their pairs of pointers
// to the same texts.
CARRIER_CORE_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kCoreMessages{CARRIER_CORE_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
