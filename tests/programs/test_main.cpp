// The test binaries' entry point. A binary that runs no test fails, as a
// filter that matches nothing (a test name CMake read wrongly) must not
// look like a pass.

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
#ifdef _WIN32
    // CMake reads the test names line by line and would keep a CR in each.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const int status = RUN_ALL_TESTS();
    if (status == 0 && !GTEST_FLAG_GET(list_tests) &&
        testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "no test matched, so none ran\n");
        return 1;
    }
    return status;
}
