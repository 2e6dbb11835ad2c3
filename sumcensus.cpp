// Counts exactly, over all 16,777,216 ordered triples of values in 0..255,
// how many add up to more than 300.

#include <cstdint>

#include "report.hpp"

int main()
{
    const int cases = 256 * 256 * 256;
    int valid = 0;
    // Sums reach 765 and row counts 256: 16 bits hold both and let SSE2 test 8 triples at once.
    for (std::int16_t first = 0; first < 256; ++first) {
        for (std::int16_t second = 0; second < 256; ++second) {
            std::int16_t row_valid = 0;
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
