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

template <typename Keep>
Digits ExpansionForKeeping(long double magnitude, Keep keep) {
  const double asDouble = static_cast<double>(magnitude);
  // A subnormal double holds fewer digits: its shortest digits are not the value's.
  if (static_cast<long double>(asDouble) == magnitude && asDouble >= 0x1p-1022) {
    const Digits shortest = ShortestDigits(asDouble);
    const int kept = keep(shortest.exponent);
    const bool tie = kept == shortest.count - 1 && shortest.digit[kept] == '5';
    if (kept <= kMostDigitsFromShortest && !tie) return shortest;
  }
  return ExpandMagnitude(magnitude);
}
