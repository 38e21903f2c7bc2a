/*
 * Turns off GSL's process-wide error handler, so a failing call returns its status.
 */
#include "carrier/gsl_error_handler.h"

#include <gsl/gsl_errno.h>

void UseGslWithoutAbort() { gsl_set_error_handler_off(); }
