#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>

// Whole numbers from decimals: the nearest, a value exactly halfway going to the even neighbour.
inline std::int64_t roundHalfEven(double v) {
    const double r = std::nearbyint(v); // default rounding mode is to nearest, ties to even
    return static_cast<std::int64_t>(r);
}
