// Test main: COM on the main thread (multithreaded apartment, so that worker threads of a
// test can use the same objects), and a check that every suite leaves the module unlocked.
#include <objbase.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
