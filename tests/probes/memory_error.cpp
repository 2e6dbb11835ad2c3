// A program with real memory errors, for proving that the memcheck check
// fails on one: it reads a heap block it never set, and leaks the block.

#include <cstdio>
#include <cstdlib>

namespace
{
// Through a volatile pointer no optimizer can see that the block is fresh
// from malloc, so neither the read nor the allocation can be left out.
unsigned char *volatile escaped = nullptr;
} // namespace

int main()
{
    escaped = static_cast<unsigned char *>(std::malloc(16));
    const unsigned char *block = escaped;
    if (block == nullptr) {
        return 2;
    }
    // The fault is the point. NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    std::printf("%d\n", block[3]);
    escaped = nullptr;
    return 0;
}
