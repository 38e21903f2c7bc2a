/*
 * Turns an errno value into a phrase for a message by looking it up in a fixed table that pairs
 * errno constants with message kinds. A hit is worded by Say in the language current at that
 * moment, and a miss falls through to the C library's strerror.
 */
#include "base/error_reason.h"

#include <cerrno>
#include <cstring>

#include "base/messages.h"

namespace {

// `text` refers to the constant defined in base/messages.h and copies nothing. Those constants
// have static storage, so the references in kWordings stay valid for the whole run.
struct Wording {
  int error;
  const MessageKind& text;
};

// The errors open(2), read(2), write(2), fsync(2), rename(2) and close(2) document for files.
const Wording kWordings[] = {
    {EPERM, kReasonNotPermitted},
    {ENOENT, kReasonNoSuchFile},
    {EINTR, kReasonInterrupted},
    {EIO, kReasonInputOutput},
    {ENXIO, kReasonNoDeviceOrAddress},
    {EAGAIN, kReasonTryAgain},
    {ENOMEM, kReasonNoMemory},
    {EACCES, kReasonAccessDenied},
    {EBUSY, kReasonBusy},
    {EEXIST, kReasonExists},
    {EXDEV, kReasonCrossDevice},
    {ENODEV, kReasonNoDevice},
    {ENOTDIR, kReasonNotAFolder},
    {EISDIR, kReasonIsAFolder},
    {EINVAL, kReasonInvalidArgument},
    {ENFILE, kReasonSystemFileTable},
    {EMFILE, kReasonTooManyOpenFiles},
    {ETXTBSY, kReasonTextBusy},
    {EFBIG, kReasonFileTooLarge},
    {ENOSPC, kReasonNoSpace},
    {EROFS, kReasonReadOnlyFileSystem},
    {EMLINK, kReasonTooManyLinks},
    {ENAMETOOLONG, kReasonNameTooLong},
    {ELOOP, kReasonSymbolicLinkLoop},
    {EDQUOT, kReasonQuotaExceeded},
    {ESTALE, kReasonStaleHandle},
    {EOVERFLOW, kReasonValueTooLarge},
};

}  // namespace

std::string ErrorReason(int error) {
  // The first entry with the number wins, so a second entry for the same errno value would never
  // be reached.
  for (const Wording& wording : kWordings) {
    if (wording.error == error) return Say(wording.text);
  }
  // Copying into the returned std::string matters, because a later strerror call may overwrite the
  // library's buffer. This text follows the C library's locale, not CurrentLanguage(). The value
  // 0, which has no entry above, also ends here.
  return std::strerror(error);
}
