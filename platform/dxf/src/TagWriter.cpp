#include "TagWriter.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "dxf/DxfTagReader.h"

namespace dxf {
namespace {

template <typename T>
void appendLittleEndian(std::string& out, T v) {
  char bytes[sizeof v];
  std::memcpy(bytes, &v, sizeof v);
  out.append(bytes, sizeof v);
}

// Coordinates of drawings are mostly short decimals ("497627.353"). For a number of at least 1
// with a fraction, the shortest text that reads back as it is the fixed one with the fewest
// decimals that does (no text of fewer digits can: it would be an integer, which a double that is
// no integer does not read back as), and fixed notation is shorter than scientific, so this is
// what to_chars writes. Below 2^50 the digits' integer m is within 1/8 of value * 10^k, so it is
// the only candidate, and m / 10^k is the correctly rounded reading of the text. Others: false.
//
// The rounding to an integer adds and removes 2^52 instead of calling nearbyint (a library call
// on this target); below 2^51 both give the nearest integer. A product farther from it than
// value * 10^k * 2^-50 cannot be the digits of a decimal that reads back as value (that bound is
// four times the one above), so its division is skipped.
constexpr double kRoundingShift = 0x1p52;

double nearestInteger(double t) { return (t + kRoundingShift) - kRoundingShift; }

// "00" .. "99": digits are written two at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the `count` lowest decimal digits of v (leading zeros included) back to front, ending
// at `end`.
void digitsBefore(char* end, std::uint64_t v, int count) {
  for (; count >= 2; count -= 2, v /= 100) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (v % 100), 2);
  }
  if (count == 1) end[-1] = static_cast<char>('0' + v % 10);
}

// 10^0 .. 10^19.
constexpr std::uint64_t kPowersOfTen[] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL,
                                          1000000000000000000ULL,
                                          10000000000000000000ULL};

// Decimal digits of v (1 for 0): log10(2) is close to 1233 / 4096. Setting the lowest bit
// changes no comparison with a power of ten but that with 1.
int decimalWidth(std::uint64_t v) {
  v |= 1;
  const int guess = (std::bit_width(v) * 1233) >> 12;
  return guess + (v >= kPowersOfTen[guess] ? 1 : 0);
}

// Writes the fixed text of value at out and gives its end, or null when the short path does not
// cover value.
char* quickFixed(double value, char* out) {
  static constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  const double a = std::fabs(value);
  if (!(a >= 1.0) || a >= 1e15 || a == nearestInteger(a)) return nullptr;
  for (int k = 1; k <= 9; ++k) {
    const double t = a * kScale[k];
    if (t >= 0x1p50) return nullptr;
    const double m = nearestInteger(t);
    if (std::fabs(t - m) > t * 0x1p-50) continue;
    if (m / kScale[k] != a) continue;
    const auto digits = static_cast<std::uint64_t>(m);
    const std::uint64_t whole = digits / kPowersOfTen[k];
    char* p = out;
    if (value < 0) *p++ = '-';
    const int wholeWidth = decimalWidth(whole);
    p += wholeWidth;
    digitsBefore(p, whole, wholeWidth);
    *p++ = '.';
    digitsBefore(p + k, digits, k);
    return p + k;
  }
  return nullptr;
}

// The shortest text of value that reads back as it, with a point or an exponent, at out (room
// for 32 characters); gives its end.
char* writeReal(char* out, double value) {
  if (char* quick = quickFixed(value, out)) return quick;
  auto [end, ec] = std::to_chars(out, out + 30, value);
  assert(ec == std::errc() && "a double always fits 30 characters");
  std::string_view s(out, static_cast<std::size_t>(end - out));
  if (s.find_first_of(".eEn") != std::string_view::npos) return end;
  *end++ = '.';
  *end++ = '0';
  return end;
}

}  // namespace

std::string formatReal(double value) {
  char buf[32];
  return std::string(buf, formatRealInto(buf, value));
}

std::size_t formatRealInto(char (&buf)[32], double value) {
  return static_cast<std::size_t>(writeReal(buf, value) - buf);
}

void TagWriter::code(int code) {
  if (d_.binary) {
    if (d_.twoByteCodes) {
      appendLittleEndian<std::int16_t>(out_, static_cast<std::int16_t>(code));
    } else if (code < 255) {
      out_ += static_cast<char>(code);
    } else {
      out_ += static_cast<char>(255);
      appendLittleEndian<std::int16_t>(out_, static_cast<std::int16_t>(code));
    }
    return;
  }
  char digits[12];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, code);
  (void)ec;
  int width = static_cast<int>(end - digits);
  if (width < d_.codeWidth) out_.append(static_cast<std::size_t>(d_.codeWidth - width), ' ');
  line(std::string_view(digits, static_cast<std::size_t>(width)));
}

void TagWriter::line(std::string_view value) {
  out_ += value;
  if (d_.crlf) out_ += '\r';
  out_ += '\n';
}

// The padded group code and its line end at p; gives the end. Codes are at most five digits and
// the width is at most 16 (asciiTag checks).
char* TagWriter::codeLine(char* p, int c) const {
  const int width = decimalWidth(static_cast<std::uint64_t>(c));
  for (int i = width; i < d_.codeWidth; ++i) *p++ = ' ';
  p += width;
  digitsBefore(p, static_cast<std::uint64_t>(c), width);
  return lineEnd(p);
}

char* TagWriter::lineEnd(char* p) const {
  if (d_.crlf) *p++ = '\r';
  *p++ = '\n';
  return p;
}

bool TagWriter::composes(int c, std::size_t valueSize) const {
  return valueSize <= 96 && d_.codeWidth <= 16 && c >= 0 && c <= 99999;
}

// A whole ASCII tag in one append: padded group code, line end, value, line end.
void TagWriter::asciiTag(int c, std::string_view value) {
  if (!composes(c, value.size())) {
    code(c);
    return line(value);
  }
  char buf[160];
  char* p = codeLine(buf, c);
  std::memcpy(p, value.data(), value.size());
  p = lineEnd(p + value.size());
  out_.append(buf, static_cast<std::size_t>(p - buf));
}

void TagWriter::text(int c, std::string_view value) {
  if (!d_.binary) return asciiTag(c, value);
  code(c);
  out_ += value;
  out_ += '\0';
}

void TagWriter::real(int c, double value) {
  if (d_.binary) {
    code(c);
    return appendLittleEndian(out_, value);
  }
  char buf[32];
  if (!composes(c, sizeof buf)) {
    asciiTag(c, std::string_view(buf, formatRealInto(buf, value)));
    return;
  }
  char line[80];
  char* p = lineEnd(writeReal(codeLine(line, c), value));
  out_.append(line, static_cast<std::size_t>(p - line));
}

void TagWriter::integer(int c, std::int64_t value) {
  if (!d_.binary) return asciiTag(c, std::to_string(value));
  code(c);
  switch (valueTypeOf(c)) {
    case ValueType::kInt16:
      return appendLittleEndian(out_, static_cast<std::int16_t>(value));
    case ValueType::kInt32:
      return appendLittleEndian(out_, static_cast<std::int32_t>(value));
    case ValueType::kInt64:
      return appendLittleEndian(out_, value);
    case ValueType::kBool:
      out_ += static_cast<char>(value != 0);
      return;
    case ValueType::kDouble:
    case ValueType::kString:
    case ValueType::kBinaryChunk:
      break;
  }
  assert(false && "integer() used for a code whose value is no integer");
}

void TagWriter::handle(int c, std::uint64_t value) {
  char buf[17];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, 16);
  (void)ec;
  for (char* p = buf; p != end; ++p) *p = static_cast<char>(*p >= 'a' ? *p - 'a' + 'A' : *p);
  text(c, std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

void TagWriter::point(int c, double x, double y, double z) {
  real(c, x);
  real(c + 10, y);
  real(c + 20, z);
}

}  // namespace dxf
