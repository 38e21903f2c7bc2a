#include "number_texts/extended_parse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// The leading bits of a value, a few more than a significand holds.
__extension__ typedef unsigned __int128 Bits128;

// An unsigned integer of any size, least significant 32-bit limb first.
class BigInteger {
 public:
  explicit BigInteger(std::uint32_t value = 0) {
    if (value != 0) limbs_.push_back(value);
  }

  bool IsZero() const { return limbs_.empty(); }

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  void MultiplyByPowerOfTen(long power) {
    for (; power >= 9; power -= 9) MultiplyAdd(1000000000u, 0);
    std::uint32_t rest = 1;
    for (; power > 0; --power) rest *= 10;
    MultiplyAdd(rest, 0);
  }

  long BitLength() const {
    if (limbs_.empty()) return 0;
    const std::uint32_t top = limbs_.back();
    return static_cast<long>(limbs_.size() - 1) * 32 + (32 - __builtin_clz(top));
  }

  bool Bit(long index) const {
    const auto limb = static_cast<std::size_t>(index / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1u) != 0;
  }

  // Whether any bit below `index` is set.
  bool AnyBitBelow(long index) const {
    const auto whole = static_cast<std::size_t>(std::max(index, 0L) / 32);
    for (std::size_t limb = 0; limb < std::min(whole, limbs_.size()); ++limb) {
      if (limbs_[limb] != 0) return true;
    }
    for (long i = static_cast<long>(whole) * 32; i < index; ++i) {
      if (Bit(i)) return true;
    }
    return false;
  }

  // This integer times 2^count.
  BigInteger ShiftedLeft(long count) const {
    BigInteger shifted;
    shifted.limbs_.assign(static_cast<std::size_t>(count / 32), 0);
    const int shift = static_cast<int>(count % 32);
    std::uint32_t carry = 0;
    for (std::uint32_t limb : limbs_) {
      shifted.limbs_.push_back(shift == 0 ? limb : (limb << shift) | carry);
      carry = shift == 0 ? 0 : limb >> (32 - shift);
    }
    if (carry != 0) shifted.limbs_.push_back(carry);
    if (limbs_.empty()) shifted.limbs_.clear();
    return shifted;
  }

  // The integer's bits from `from` up (from >= 0): this integer divided by 2^from.
  BigInteger BitsAbove(long from) const {
    BigInteger high;
    const auto skip = static_cast<std::size_t>(from / 32);
    const int shift = static_cast<int>(from % 32);
    for (std::size_t limb = skip; limb < limbs_.size(); ++limb) {
      std::uint64_t part = limbs_[limb] >> shift;
      if (shift != 0 && limb + 1 < limbs_.size()) {
        part |= static_cast<std::uint64_t>(limbs_[limb + 1]) << (32 - shift);
      }
      high.limbs_.push_back(static_cast<std::uint32_t>(part));
    }
    while (!high.limbs_.empty() && high.limbs_.back() == 0) high.limbs_.pop_back();
    return high;
  }

  // Bits [from, from + count) as an integer, count <= 128.
  Bits128 BitsFrom(long from, int count) const {
    Bits128 bits = 0;
    for (int i = count - 1; i >= 0; --i) bits = (bits << 1) | (Bit(from + i) ? 1u : 0u);
    return bits;
  }

  void ShiftLeftOne(bool lowBit) {
    std::uint32_t carry = lowBit ? 1u : 0u;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> 31;
      limb = (limb << 1) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }

  friend bool operator>=(const BigInteger& a, const BigInteger& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() > b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] > b.limbs_[i];
    }
    return true;
  }

  void Subtract(const BigInteger& b) {  // *this >= b
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - borrow -
                                (i < b.limbs_.size() ? static_cast<std::int64_t>(b.limbs_[i]) : 0);
      borrow = difference < 0 ? 1 : 0;
      if (difference < 0) difference += std::int64_t{1} << 32;
      limbs_[i] = static_cast<std::uint32_t>(difference);
    }
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

// The extended format: 64-bit significands, the last place of a normal value 2^(e - 63) for
// 2^e <= |v| < 2^(e + 1), at least 2^-16445 (the subnormals'), values up to 2^16384 - 2^16320.
constexpr int kSignificandBits = 64;
constexpr long kSmallestUnitExponent = -16445;
constexpr long kLargestExponent = 16383;

// top * 2^exponent, `sticky` when the exact value has further bits below `top`, rounded.
long double Rounded(Bits128 top, long exponent, bool sticky) {
  int topBits = 0;
  for (Bits128 rest = top; rest != 0; rest >>= 1) ++topBits;
  if (topBits == 0) return 0;
  const long leading = exponent + topBits - 1;
  const long unit = std::max(leading - (kSignificandBits - 1), kSmallestUnitExponent);
  const long shift = unit - exponent;
  if (shift <= 0) {  // exact: fewer bits than the format holds
    return std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(top)),
                      static_cast<int>(exponent));
  }
  if (shift > topBits) return 0;  // below half the smallest subnormal
  const Bits128 kept = top >> shift;
  const Bits128 dropped = top - (kept << shift);
  const Bits128 half = static_cast<Bits128>(1) << (shift - 1);
  const bool up = dropped > half || (dropped == half && (sticky || (kept & 1) != 0));
  const Bits128 significand = kept + (up ? 1 : 0);
  long unitExponent = unit;
  std::uint64_t bits = 0;
  if (significand >> kSignificandBits != 0) {  // carried into a 65th bit: 2^64
    bits = std::uint64_t{1} << (kSignificandBits - 1);
    ++unitExponent;
  } else {
    bits = static_cast<std::uint64_t>(significand);
  }
  if (unitExponent + kSignificandBits - 1 > kLargestExponent) {
    return std::numeric_limits<long double>::infinity();
  }
  return std::ldexp(static_cast<long double>(bits), static_cast<int>(unitExponent));
}

// A decimal text as digits * 10^power, with its sign.
struct Decimal {
  bool negative = false;
  BigInteger digits;
  long power = 0;
};

Decimal DecimalOf(std::string_view text) {
  Decimal number;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) number.negative = text[at++] == '-';
  bool afterPoint = false;
  for (; at < text.size() && (text[at] == '.' || (text[at] >= '0' && text[at] <= '9')); ++at) {
    if (text[at] == '.') {
      afterPoint = true;
      continue;
    }
    number.digits.MultiplyAdd(10, static_cast<std::uint32_t>(text[at] - '0'));
    if (afterPoint) --number.power;
  }
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      negativeExponent = text[at++] == '-';
    }
    long exponent = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      exponent = std::min(exponent * 10 + (text[at] - '0'), 1000000L);
    }
    number.power += negativeExponent ? -exponent : exponent;
  }
  return number;
}

constexpr int kTopBits = kSignificandBits + 3;

// digits / divisor, rounded: the quotient's leading kTopBits bits by long division, the remainder
// telling whether anything lies below them.
long double RoundedQuotient(const BigInteger& digits, const BigInteger& divisor) {
  const long digitBits = digits.BitLength();
  const long scale = std::max(0L, kTopBits + divisor.BitLength() - digitBits);
  // The numerator digits * 2^scale, its bits fed in one at a time from the top, the first ones
  // (fewer bits than the divisor's, so no quotient bit yet) all at once.
  const long numeratorBits = digitBits + scale;
  const long start = numeratorBits - (divisor.BitLength() - 1);  // the first bit fed singly, + 1
  // Where the digits all lie in that first part, it ends in scale - start zeros.
  BigInteger remainder =
      start >= scale ? digits.BitsAbove(start - scale) : digits.ShiftedLeft(scale - start);
  Bits128 quotient = 0;
  int quotientBits = 0;
  for (long bit = start - 1; bit >= 0; --bit) {
    const bool next = bit >= scale && digits.Bit(bit - scale);
    remainder.ShiftLeftOne(next);
    const bool fits = remainder >= divisor;
    if (fits) remainder.Subtract(divisor);
    if (quotientBits > 0 || fits) {
      quotient = (quotient << 1) | (fits ? 1u : 0u);
      ++quotientBits;
    }
    if (quotientBits == kTopBits) {
      // The rest of the quotient's bits only tell whether anything is left.
      const bool sticky = !remainder.IsZero() || (bit > scale && digits.AnyBitBelow(bit - scale));
      return Rounded(quotient, bit - scale, sticky);
    }
  }
  return Rounded(quotient, -scale, !remainder.IsZero());
}

}  // namespace

long double ExtendedFromDecimal(std::string_view text) {
  Decimal number = DecimalOf(text);
  const long double sign = number.negative ? -1.0L : 1.0L;
  if (number.digits.IsZero()) return sign * 0.0L;
  // Far beyond the range either way: no need to form the powers of ten.
  const double binaryExponent =
      static_cast<double>(number.power) * 3.3219 + static_cast<double>(number.digits.BitLength());
  if (binaryExponent > 16500) return sign * std::numeric_limits<long double>::infinity();
  if (binaryExponent < -16600) return sign * 0.0L;
  if (number.power >= 0) {
    number.digits.MultiplyByPowerOfTen(number.power);
    const long bits = number.digits.BitLength();
    const long from = std::max(bits - kTopBits, 0L);
    return sign * Rounded(number.digits.BitsFrom(from, static_cast<int>(bits - from)), from,
                          number.digits.AnyBitBelow(from));
  }
  BigInteger divisor(1);
  divisor.MultiplyByPowerOfTen(-number.power);
  return sign * RoundedQuotient(number.digits, divisor);
}
