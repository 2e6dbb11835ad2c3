// Estimates, from 15,000,000 unseeded draws of the C library's rand, how
// likely three values uniform over 0..255 are to add up to more than 300.

#include <cstdlib>

#include "report.hpp"

// Eight random bits, despite the name. rand never returns a negative value,
// so the unsigned remainder is the same number and costs a single mask.
int get_random_bit()
{
    return static_cast<int>(static_cast<unsigned>(std::rand()) % 256U);
}

int main()
{
    const int trials = 15000000;
    int valid = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const int first = get_random_bit();
        const int second = get_random_bit();
        const int third = get_random_bit();
        valid += static_cast<int>(first + second + third > 300);
    }
    return write_report("sumsample", trials, valid, static_cast<double>(valid) / trials);
}
