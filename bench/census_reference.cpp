// The census as it is first written, with int components, to measure the
// program against.

#include <cstdio>

int main()
{
    int valid = 0;
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            for (int third = 0; third < 256; ++third) {
                if (first + second + third > 300) {
                    ++valid;
                }
            }
        }
    }
    std::printf("%d\n", valid);
    return 0;
}
