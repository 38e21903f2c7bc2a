#pragma once

// Division without the divider, for processors with fused multiply-add.
//
// Given y = 1/b correctly rounded, q = a*y is within one ulp of a/b; the residual a - b*q is
// exact in a fused multiply-add, and one correction q + residual*y, rounded once, is a/b
// correctly rounded (Markstein's theorem for round-to-nearest). So the result is bit for bit
// that of a / b, as long as nothing overflows and the residual does not underflow: the callers
// here divide by kT, between about 8.6e-4 and 0.086, and check that every quotient is finite.
//
// The divider takes several cycles per quotient and is not pipelined; a multiplication and two
// fused multiply-adds are.
#if defined(__x86_64__) || defined(__i386__)
#define CARRIER_FMA_TARGET [[gnu::target("fma")]]
#else
#define CARRIER_FMA_TARGET
#endif

struct FusedQuotient {
  CARRIER_FMA_TARGET double operator()(double a, double b, double reciprocalOfB) const {
    const double q = a * reciprocalOfB;
    const double residual = __builtin_fma(-q, b, a);
    return __builtin_fma(residual, reciprocalOfB, q);
  }
};

struct PlainQuotient {
  double operator()(double a, double b, double /*reciprocalOfB*/) const { return a / b; }
};

// Whether the processor this runs on has fused multiply-add instructions.
bool ProcessorHasFma();
