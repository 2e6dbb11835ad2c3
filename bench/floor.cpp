// The least work sumsample can do: its 45,000,000 calls of rand and nothing
// else. The values are summed and printed only so that the calls are kept.

#include <cstdio>
#include <cstdlib>

int main()
{
    unsigned int total = 0;
    for (int call = 0; call < 45000000; ++call) {
        total += static_cast<unsigned int>(std::rand());
    }
    std::printf("%u\n", total);
    return 0;
}
