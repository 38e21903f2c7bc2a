#pragma once

// GSL's default error handler aborts the process on any error, underflow of a special function
// included. Every program and test that uses the general model calls this once at start-up; the
// callers handle every status themselves.
void UseGslWithoutAbort();
