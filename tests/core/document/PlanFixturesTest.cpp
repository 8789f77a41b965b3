#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "document/PlanFile.h"

namespace tarnevo {
namespace {

namespace fs = std::filesystem;

// Every plan kept under fixtures/archive (seeds and inputs that once broke the reader) is
// either read or refused with a message: never a crash, never a half-read plan.
TEST(PlanFixtures, EveryKeptInputReadsOrIsRefused) {
    const fs::path root = fs::path(TARNEVO_FIXTURES_DIR) / "archive";
    ASSERT_TRUE(fs::exists(root));
    const CPlanFile planFile;
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().filename().string()[0] == '.') continue;
        ++files;
        CPlanReadResult result = planFile.Load(entry.path().string());
        if (result.Ok()) {
            std::ostringstream out;
            EXPECT_NO_THROW(planFile.Write(out, *result.project, result.editState))
                << entry.path();
        } else {
            EXPECT_TRUE(result.emptyFile || !result.error.empty()) << entry.path();
        }
    }
    EXPECT_GT(files, 0u);
}

}  // namespace
}  // namespace tarnevo
