// GSL's abort-on-error handler off for the whole test program, as each program's start-up does.
#include <gtest/gtest.h>

#include "carrier/gsl_error_handler.h"

namespace {

class GslEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { UseGslWithoutAbort(); }
};

[[maybe_unused]] ::testing::Environment* const kGslEnvironment =
    ::testing::AddGlobalTestEnvironment(new GslEnvironment);

}  // namespace
