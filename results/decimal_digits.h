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

// Keeps the first `keep` digits, raising the last kept one when the first digit cut off is 5
// or more (ties away from zero), the carry running left as far as needed.
Digits KeepDigits(const Digits& expansion, int keep);
