#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/util/Log.h"

namespace {
// No test inherits another's process-wide state, whatever it forgot to undo.
class ProcessStateReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (Engine::World::HasCurrent())
            ADD_FAILURE() << info.test_suite_name() << "." << info.name() << " left a world alive";
        Engine::ProcessState::ResetAll();
    }
};
}  // namespace

// Logging stays quiet in tests unless MARCHLINES_TEST_LOG is set or a test captures it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    if (!std::getenv("MARCHLINES_TEST_LOG")) Engine::Log::SetLevel(Engine::LogLevel::Off);
    return RUN_ALL_TESTS();
}
