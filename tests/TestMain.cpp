#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/util/Log.h"

// Logging stays quiet in tests unless MARCHLINES_TEST_LOG is set or a test captures it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("MARCHLINES_TEST_LOG")) Engine::Log::SetLevel(Engine::LogLevel::Off);
    return RUN_ALL_TESTS();
}
