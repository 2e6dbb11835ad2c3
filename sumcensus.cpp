// Counts exactly, over all 16,777,216 ordered triples of values in 0..255,
// how many add up to more than 300.

#include <cstdint>

#include "report.hpp"

int main()
{
    const int cases = 256 * 256 * 256;
    int valid = 0;
    // 16 bits hold sums (to 765) and row counts (to 256), so SSE2 tests 8 triples at once;
    // unrolling the row whole leaves straight-line vector code with no loop to carry.
    for (std::int16_t first = 0; first < 256; ++first) {
        for (std::int16_t second = 0; second < 256; ++second) {
            std::int16_t row_valid = 0;
#if defined(__clang__)
#pragma clang loop interleave_count(32)
#else
#pragma GCC unroll 256
#endif
            for (std::int16_t third = 0; third < 256; ++third) {
                const auto sum = static_cast<std::int16_t>(first + second + third);
                row_valid = static_cast<std::int16_t>(row_valid + static_cast<int>(sum > 300));
            }
            valid += row_valid;
        }
    }
    // Exact in single precision: the count is below 2^24 and the scale a power of two.
    const float probability = static_cast<float>(valid) * 0x1p-24F;
    return write_report("sumcensus", cases, valid, probability);
}
