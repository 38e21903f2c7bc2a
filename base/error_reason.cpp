#include "base/error_reason.h"

#include <cerrno>
#include <cstring>

namespace {

struct Wording {
  int error;
  const char* text;
};

// The errors open(2), read(2), write(2), fsync(2), rename(2) and close(2) document for files.
constexpr Wording kWordings[] = {
    {EPERM, "操作が許可されていません"},
    {ENOENT, "ファイルまたはフォルダーがありません"},
    {EINTR, "システムコールが割り込まれました"},
    {EIO, "入出力エラーです"},
    {ENXIO, "デバイスまたはアドレスがありません"},
    {EAGAIN, "リソースが一時的に使えません"},
    {ENOMEM, "メモリーが足りません"},
    {EACCES, "アクセスが拒否されました"},
    {EBUSY, "デバイスまたはリソースが使用中です"},
    {EEXIST, "ファイルがすでにあります"},
    {EXDEV, "別のデバイスをまたぐ操作です"},
    {ENODEV, "デバイスがありません"},
    {ENOTDIR, "フォルダーではありません"},
    {EISDIR, "フォルダーです"},
    {EINVAL, "引数が正しくありません"},
    {ENFILE, "システム全体で開いているファイルが多すぎます"},
    {EMFILE, "開いているファイルが多すぎます"},
    {ETXTBSY, "ファイルが使用中です"},
    {EFBIG, "ファイルが大きすぎます"},
    {ENOSPC, "デバイスに空き領域がありません"},
    {EROFS, "読み取り専用のファイルシステムです"},
    {EMLINK, "リンクが多すぎます"},
    {ENAMETOOLONG, "ファイル名が長すぎます"},
    {ELOOP, "シンボリックリンクの階層が多すぎます"},
    {EDQUOT, "ディスク使用量の上限を超えました"},
    {ESTALE, "ファイルハンドルが古くなっています"},
    {EOVERFLOW, "値が大きすぎます"},
};

}  // namespace

std::string ErrorReason(int error) {
  for (const Wording& wording : kWordings) {
    if (wording.error == error) return wording.text;
  }
  return std::strerror(error);
}
