// A program with real memory errors, for proving that the memcheck check
// fails on one: it reads a heap block it never set, and leaks the block.

#include <cstdio>
#include <cstdlib>

int main()
{
    // NOLINTNEXTLINE: the faults below are this program's purpose.
    auto *block = static_cast<unsigned char *>(std::malloc(16));
    if (block == nullptr) {
        return 2;
    }
    // cppcheck-suppress [uninitdata,memleak]
    std::printf("%d\n", block[3]); // NOLINT(clang-analyzer-*)
    return 0;
}
