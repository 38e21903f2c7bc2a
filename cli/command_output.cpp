/*
 * Finishes making the text before any of it is printed, and turns the outcome into an exit status.
 */
#include "cli/command_output.h"

#include "base/error_text.h"
#include "base/exceptions.h"
#include "cli/sweep_command.h"

int PrintMadeText(const std::function<std::string()>& make, const MessageKind& cannotPrint,
                  std::ostream& out, std::ostream& err) {
  std::string text;
  try {
    text = make();
  } catch (const Exception& error) {
    err << ErrorBoxText(error.ShownMessage()) << '\n';
    return kExitFailure;
  }
  out << text;
  // Flushing brings out write errors, such as a full disk, that buffering would hide.
  if (!out.flush()) {
    err << Say(cannotPrint) << '\n';
    return kExitFailure;
  }
  return kExitSuccess;
}
