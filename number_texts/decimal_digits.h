#pragma once

// The decimal digits of a number, as the number texts of the table and the charts' labels are
// made from them.

inline constexpr int kExpansionDigits = 18;

// Significant digits with the decimal exponent of the first one: d0.d1d2... x 10^exponent.
// Rounding may carry into one more digit, hence the spare place.
struct Digits {
  char digit[kExpansionDigits + 1];
  int count = 0;  // 0 for a magnitude that rounded to zero
  int exponent = 0;

  bool IsZero() const { return count == 0; }
  // The digit of the place 10^power, '0' outside the kept digits.
  char DigitAt(int power) const {
    const int index = exponent - power;
    return index >= 0 && index < count ? digit[index] : '0';
  }
};

// The 18-digit expansion of a positive finite magnitude, rounded to nearest.
Digits ExpandMagnitude(long double magnitude);

// The same digits as KeepDigits(ExpandMagnitude(magnitude), keep(exponent)) would keep, where
// keep gives how many digits are kept for the expansion's decimal exponent: for most doubles
// from the shortest round-trip digits (std::to_chars), which take a fraction of the 18-digit
// expansion's work; from the 18-digit expansion where the shortest digits could round otherwise
// (a 5 where they end, more than 15 digits kept, a subnormal) and for an extended value.
template <typename Keep>
Digits ExpansionForKeeping(long double magnitude, Keep keep);

// The shortest digits that read back as `magnitude` (a positive finite double).
Digits ShortestDigits(double magnitude);

// Keeps the first `keep` digits, raising the last kept one when the first digit cut off is 5
// or more (ties away from zero), the carry running left as far as needed.
Digits KeepDigits(const Digits& expansion, int keep);

// Rounding the shortest digits at a place agrees with rounding the 18-digit expansion there,
// except where they end in a 5 just past the place (the exact value may lie on either side of
// that tie) or where more digits are kept than a normal double holds for sure (15).
constexpr int kMostDigitsFromShortest = 15;

// Up to this many digits are kept at once from the magnitude scaled to an integer in extended
// precision: its error (with the 18-digit expansion's own rounding) stays below 1e-8 of a unit
// there, far inside the margin around a tie that sends the magnitude the long way.
constexpr int kMostDigitsByScaling = 9;

// The digits of `scaled` (a magnitude times a power of ten, 10^(keep - 1) <= scaled < 10^keep)
// rounded to an integer, ties away from zero, with the exponent of its first digit; false when
// `scaled` lies too near a tie to decide.
bool RoundScaled(long double scaled, int keep, int exponent, Digits& digits);
// The power of ten of an integer from -27 to 27, exact for 0 to 27.
long double ScaledByPowerOfTen(double magnitude, int power);
// floor(log10(magnitude)) or one less, from the binary exponent.
int EstimatedExponent(double magnitude);

template <typename Keep>
bool KeptByScaling(double magnitude, Keep keep, Digits& digits) {
  int exponent = EstimatedExponent(magnitude);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int kept = keep(exponent);
    const int power = kept - 1 - exponent;
    if (kept < 1 || kept > kMostDigitsByScaling || power > 27 || power < -27) return false;
    const long double scaled = ScaledByPowerOfTen(magnitude, power);
    if (scaled < ScaledByPowerOfTen(1, kept - 1)) {
      --exponent;
    } else if (scaled >= ScaledByPowerOfTen(1, kept)) {
      ++exponent;
    } else {
      return RoundScaled(scaled, kept, exponent, digits);
    }
  }
  return false;
}

template <typename Keep>
Digits ExpansionForKeeping(long double magnitude, Keep keep) {
  const double asDouble = static_cast<double>(magnitude);
  // A subnormal double holds fewer digits: its shortest digits are not the value's.
  if (static_cast<long double>(asDouble) == magnitude && asDouble >= 0x1p-1022) {
    Digits scaled;
    if (KeptByScaling(asDouble, keep, scaled)) return scaled;
    const Digits shortest = ShortestDigits(asDouble);
    const int kept = keep(shortest.exponent);
    const bool tie = kept == shortest.count - 1 && shortest.digit[kept] == '5';
    if (kept <= kMostDigitsFromShortest && !tie) return shortest;
  }
  return ExpandMagnitude(magnitude);
}
