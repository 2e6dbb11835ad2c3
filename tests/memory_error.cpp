// A program with real memory errors, for proving that the memcheck check
// fails on one: it reads a heap block it never set, and leaks the block.

#include <cstdio>
#include <cstdlib>

int main()
{
    auto *block = static_cast<unsigned char *>(std::malloc(16));
    if (block == nullptr) {
        return 2;
    }
    // The fault is the point. NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    std::printf("%d\n", block[3]);
    return 0;
}
