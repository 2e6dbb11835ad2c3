// Counts exactly, over all 16,777,216 ordered triples of values in 0..255,
// how many add up to more than 300.

#include <cstdint>

#include "report.hpp"

int main()
{
    const int cases = 256 * 256 * 256;
    int valid = 0;
    // 16 bits hold every value here (limits from -210 to 300, row counts to
    // 256), so a vector unit tests 8 or more triples at once.
    for (std::int16_t first = 0; first < 256; ++first) {
        for (std::int16_t second = 0; second < 256; ++second) {
            // first + second + third > 300, with the row's part moved to the
            // right: one compare per triple, and no add, in the inner loop.
            const auto limit = static_cast<std::int16_t>(300 - first - second);
            std::int16_t row_valid = 0;
            // GCC then leaves each row as straight-line vector code. Clang
            // does that unprompted, and would unroll before vectorizing if told.
#if !defined(__clang__)
#pragma GCC unroll 256
#endif
            for (std::int16_t third = 0; third < 256; ++third) {
                row_valid = static_cast<std::int16_t>(row_valid + static_cast<int>(third > limit));
            }
            valid += row_valid;
        }
    }
    // Exact in single precision: the count is below 2^24 and the scale a power of two.
    const float probability = static_cast<float>(valid) * 0x1p-24F;
    return write_report("sumcensus", cases, valid, probability);
}
