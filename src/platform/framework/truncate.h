#pragma once
// Coordinates are doubles on the native side and integers in the framework's properties.

#include <climits>
#include <cmath>

namespace nolv::framework {

// Drops the fraction, towards zero; a value beyond the int range stops at its end, and NaN gives 0.
// A plain cast of such a value would be undefined.
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  const double truncated = std::trunc(value);
  if (truncated >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (truncated <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(truncated);
}

}  // namespace nolv::framework
