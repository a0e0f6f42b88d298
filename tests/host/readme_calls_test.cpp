// Every kalvik call of README.md, as written there, runs in the folder where kalvik demo made
// kalvik-demo.db.

#include <gtest/gtest.h>

#include "tests/host/pasted_lines.hpp"

namespace {

using kalvik_host_test::runPasted;
using testing_support::TemporaryDirectory;

// The calls in the README's plain and sh code blocks, each with its continuation lines; a "$ "
// prompt before one is dropped. The command summary, whose class is the placeholder CLASS, is no
// call.
std::vector<std::string> readmeCalls(const std::string& readme) {
    std::vector<std::string> calls;
    bool inBlock = false, shellBlock = false;
    std::string pending;
    for (size_t at = 0; at < readme.size();) {
        const size_t end = std::min(readme.find('\n', at), readme.size());
        std::string_view line = std::string_view(readme).substr(at, end - at);
        at = end + 1;
        if (line.starts_with("```")) {
            inBlock = !inBlock;
            const std::string_view info = line.substr(3);
            shellBlock = inBlock && (info.empty() || info == "sh");
            continue;
        }
        if (!pending.empty()) {
            pending += "\n" + std::string(line);
        } else if (shellBlock) {
            if (line.starts_with("$ ")) line.remove_prefix(2);
            if (line.starts_with("kalvik call ") && !line.starts_with("kalvik call CLASS"))
                pending = line;
        }
        if (!pending.empty() && !pending.ends_with('\\')) {
            calls.push_back(pending);
            pending.clear();
        }
    }
    return calls;
}

TEST(ReadmeCalls, EachRunsAsWrittenOnTheDemonstrationDatabase) {
    const std::vector<std::string> calls =
        readmeCalls(testing_support::fileContents(KALVIK_SOURCE_DIR "/README.md"));
    ASSERT_FALSE(calls.empty());
    TemporaryDirectory folder;
    const kalvik_host_test::PastedOutcome demo = runPasted(folder.path(), "kalvik demo");
    ASSERT_EQ(demo.status, 0) << demo.out << demo.err;
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "kalvik-demo.db"));
    for (const std::string& call : calls) {
        const kalvik_host_test::PastedOutcome outcome = runPasted(folder.path(), call);
        EXPECT_EQ(outcome.status, 0) << call << '\n' << outcome.out << outcome.err;
    }
}

}  // namespace
