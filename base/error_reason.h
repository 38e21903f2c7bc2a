#pragma once

#include <string>

// Why a file operation failed, for a message: our wording, in the language spoken, for the errors
// that opening, reading and writing a file can meet, and the C library's own text for any other.
std::string ErrorReason(int error);
