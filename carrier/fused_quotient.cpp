/*
 * Tests for FMA at run time; non-x86 builds answer false.
 */
#include "carrier/fused_quotient.h"

bool ProcessorHasFma() {
#if defined(__x86_64__) || defined(__i386__)
  return __builtin_cpu_supports("fma");
#else
  return false;
#endif
}
