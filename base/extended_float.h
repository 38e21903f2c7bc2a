#pragma once

#include <cfloat>

// Arithmetic in the extended format in which the fixed model's number texts are defined: a
// 64-bit significand, as the x87 processor's long double. Where long double is that format these
// are its own operations. Where it is wider (IEEE binary128, as in the WebAssembly build) every
// extended value is still exact in it, and each operation rounds its exact result to 64 bits,
// to nearest with ties to even, as the processor does: the same bits on both.

// Literals with a 64-bit significand, written in hexadecimal so that a wider long double holds
// the same value (1.12L and 0.001L would round to 113 bits there).
inline constexpr long double kExtended1_12 = 0x8.f5c28f5c28f5c29p-3L;
inline constexpr long double kExtendedMilli = 0x8.3126e978d4fdf3bp-13L;

#if LDBL_MANT_DIG == 64

inline long double ExtendedProduct(long double a, long double b) { return a * b; }
inline long double ExtendedQuotient(long double a, long double b) { return a / b; }
inline long double ExtendedDifference(long double a, long double b) { return a - b; }

#else

long double ExtendedProduct(long double a, long double b);
long double ExtendedQuotient(long double a, long double b);
long double ExtendedDifference(long double a, long double b);

#endif
