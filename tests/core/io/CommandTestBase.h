/*
 * Carries a command test from input to result: Write places the input, a command runs on names
 * from Path, and Read, out and err give back what it produced.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "io/PlanCommands.h"

namespace tarnevo::test {

// The command-line commands run against a scratch folder of their own per test, with their
// output and messages captured.
class CommandTestBase : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::ostringstream out;
    std::ostringstream err;
    CPlanCommands commands{out, err, CDateTime::FromCivil(2026, 1, 5)};

    void SetUp() override {
        const auto* unit = ::testing::UnitTest::GetInstance();
        dir = std::filesystem::temp_directory_path() /
              ("tarnevo-cli-" + std::to_string(unit->random_seed()) + "-" +
               unit->current_test_info()->test_suite_name() + "-" +
               unit->current_test_info()->name());
        // gtest's seed is 0 unless tests are shuffled, so the name repeats between runs and an
        // interrupted run may have left files here.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Path(const std::string& name) const { return (dir / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        // Binary mode keeps line ends as given, and the temporary stream closes with the
        // statement, so a command finds the file complete.
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace tarnevo::test
