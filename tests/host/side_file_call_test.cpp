// A call's database beside a side file that is no regular file of one name: the call fails at
// once naming it, never waits on a FIFO, and leaves the file a hard link shares as it was.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "demo/builder.hpp"
#include "tests/host/kalvik_command.hpp"

namespace {

namespace fs = std::filesystem;
using kalvik_host_test::KalvikCommand;
using kalvik_host_test::Outcome;

// Long enough for a refusal on a busy machine; a call waiting on a FIFO never ends.
constexpr std::chrono::seconds kRefusalPatience{60};

TEST_F(KalvikCommand, ASideFileThatIsNoRegularFileOfOneNameIsRefusedAtOnce) {
    ASSERT_EQ(run({"register"}).status, 0);
    const fs::path dir = fs::canonical(folder.path());
    const fs::path database = dir / "c.db";
    const std::string connectionString = kalvik::demo::buildDemoDatabase(database.string());
    const fs::path notes = dir / "notes.txt";
    const std::string notesText = "a user's notes";
    std::ofstream(notes) << notesText;
    const std::vector<std::string> call = {
        "call", "Open_RST", "LogFileVs_FSB", "str:" + connectionString, "str:probe", "str:"};
    KalvikCommand::Launch launch;
    launch.patience = kRefusalPatience;
    const struct {
        const char* suffix;
        bool fifo;  // else a second name of the notes
        const char* what;
    } cases[] = {
        {"-shm", false, "has 2 names (hard links)"},
        {"-wal", false, "has 2 names (hard links)"},
        {"-journal", true, "is a FIFO (named pipe)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        const fs::path side = database.string() + c.suffix;
        if (c.fifo) {
            ASSERT_EQ(::mkfifo(side.c_str(), 0600), 0);
        } else {
            fs::create_hard_link(notes, side);
        }
        const Outcome refused = run(call, launch);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, "error -2147467259: cannot open database \"" + database.string() +
                                   "\": \"" + side.string() + "\" " + c.what +
                                   ", not a side file of its database\n");
        EXPECT_EQ(refused.out, "");
        EXPECT_TRUE(testing_support::fileContents(notes) == notesText);
        fs::remove(side);
    }
    const Outcome written = run(call, launch);
    EXPECT_EQ(written.status, 0) << written.err;
}

}  // namespace
