// The paths kalvik demo takes: a path with what a connection string trims or ends a value at
// reaches exactly that file, and a path a run cannot take is refused, naming why, before anything
// is made.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "demo/builder.hpp"
#include "platform/ado/recordset.hpp"
#include "platform/ado/sqlite_provider.hpp"
#include "tests/support/bound_socket.hpp"
#include "tests/support/temporary_directory.hpp"
#include "tests/support/within_deadline.hpp"

extern char** environ;

namespace {

using testing_support::fileContents;
namespace fs = std::filesystem;
using testing_support::namesIn;

class KalvikDemoPaths : public ::testing::Test {
  protected:
    testing_support::TemporaryDirectory folder;
    testing_support::TemporaryDirectory output;  // what a run prints
    testing_support::ScopedEnvironment registry{"KALVIK_REGISTRY",
                                                (folder.path() / "registry").string()};
    testing_support::ScopedEnvironment log{"KALVIK_LOG_DIR", (folder.path() / "log").string()};

    // Long enough for a run on a busy machine; a run waiting on a FIFO never ends.
    static constexpr std::chrono::seconds kPatience{300};

    // Runs kalvik demo --db PATH in the folder; its exit status, -1 when killed at the deadline.
    int runDemo(const std::string& path) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
        const fs::path out = output.path() / "out", err = output.path() / "err";
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<std::string> words = {KALVIK_HOST_FILE, "demo", "--db", path};
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        const int spawned =
            posix_spawn(&pid, KALVIK_HOST_FILE, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        const std::optional<int> status = testing_support::waitWithin(pid, kPatience);
        return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }

    std::string out() const { return fileContents(output.path() / "out"); }
    std::string err() const { return fileContents(output.path() / "err"); }

    // The rows of a table of the file.
    static int32_t rows(const fs::path& file, const std::string& table) {
        auto connection = std::make_shared<ado::Connection>();
        connection->Open(ado::sqliteConnectionString(file));
        return oleaut::CLng(
            connection->Execute("SELECT count(*) FROM \"" + table + "\"")->Fields(0).Value());
    }
};

// A user's database at the name the path would be cut to, and at the one its ";Data Source="
// would lead to, stays as it is, and the run builds and calculates in the file named.
TEST_F(KalvikDemoPaths, APathReachesExactlyItsFile) {
    const fs::path user = folder.path() / "user.db";
    ASSERT_EQ(runDemo(user.string()), 0) << err();
    const int32_t journalRows = rows(user, "FSB");
    const std::string before = fileContents(user);
    const char* names[] = {
        "user.db ", " user.db", "user.db\t", "user.db;x", "x;Data Source=user.db",
        "a=b.db",   "it's.db",  "\"q\".db",  "\"",        "{b}.db"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const fs::path named = folder.path() / name;
        EXPECT_EQ(runDemo(named.string()), 0) << err();
        EXPECT_EQ(err(), "");
        EXPECT_EQ(rows(named, "FSB"), journalRows);
        EXPECT_EQ(rows(named, "РезультатыПотребитель"), 72);
        EXPECT_TRUE(fileContents(user) == before);
    }
}

TEST_F(KalvikDemoPaths, APathARunCannotTakeIsRefusedBeforeAnythingIsMade) {
    const fs::path dir = fs::canonical(folder.path());
    fs::create_symlink(dir / "none" / "x.db", dir / "dangling.db");
    fs::create_symlink("loop2.db", dir / "loop1.db");
    fs::create_symlink("loop1.db", dir / "loop2.db");
    fs::create_directory(dir / "folder");
    std::ofstream(dir / "file") << "x";
    ASSERT_EQ(::mkfifo((dir / "fifo.db").c_str(), 0600), 0);
    fs::create_symlink("fifo.db", dir / "to-fifo.db");
    const files::Descriptor socket = testing_support::boundSocket(dir / "socket.db");
    ASSERT_TRUE(socket);
    // SQLite's longest path is 504 bytes (512 less "-journal"), the folder's longest name 255.
    const std::string deep = std::string(200, 'd');
    fs::create_directories(dir / deep / deep);
    const fs::path tooLong =
        dir / deep / deep / std::string(504 - 9 + 1 - (dir / deep / deep).native().size() - 1, 'p');
    const std::string longName(255 - 17 + 1, 'n');
    const struct {
        std::string path;
        std::string why;
    } cases[] = {
        {"", "no database file named: the path is empty"},
        {"dangling.db", "dangling.db is a symbolic link to " + (dir / "none" / "x.db").string() +
                            ", whose folder " + (dir / "none").string() + " does not exist"},
        {"loop1.db", "loop1.db: its symbolic links go round in a loop"},
        {"none/x.db", "none/x.db: the folder " + (dir / "none").string() + " does not exist"},
        {"file/x.db", "file/x.db: " + (dir / "file").string() + " is not a folder"},
        {"folder", "folder is a folder, not a database file"},
        // Read, a FIFO would keep the run waiting for a writer.
        {"fifo.db", "fifo.db is a FIFO (named pipe), not a database file"},
        {"to-fifo.db", "to-fifo.db is a FIFO (named pipe), not a database file"},
        {"socket.db", "socket.db is a socket, not a database file"},
        {"/dev/null", "/dev/null is a device, not a database file"},
        {"bad\xff.db",
         "the path bad\uFFFD.db is not valid UTF-8, which a connection string must be"},
        // A path longer than an error shows is cut in its middle: its first and last 100
        // characters, the name whole.
        {tooLong.string(), "the path " + tooLong.string().substr(0, 100) + "\u2026" +
                               tooLong.string().substr(tooLong.string().size() - 100) +
                               " is too long for SQLite: with the run's \".building\" it is 505 "
                               "bytes long, and SQLite takes 504 at most"},
        {longName, "the name " + longName +
                       " is too long for its folder: with the suffixes of the run's files it is "
                       "256 bytes long, and the folder takes 255 at most"},
    };
    const std::vector<std::string> before = namesIn(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(runDemo(c.path), 1);
        EXPECT_EQ(err(), "error 75: Path/File access error: " + c.why + "\n");
        EXPECT_EQ(out(), "");
        EXPECT_EQ(namesIn(dir), before);
        EXPECT_EQ(namesIn(dir / deep / deep), std::vector<std::string>{});
    }
}

// A side file of PATH that is anything but a regular file of one name, with PATH there or not, is
// refused naming it before anything is made: a FIFO is never waited on, and the file that a hard
// link shares is never written.
TEST_F(KalvikDemoPaths, ASideFileThatIsNoRegularFileOfOneNameIsRefusedNamingIt) {
    const fs::path dir = fs::canonical(folder.path());
    const fs::path built = dir / "built.db";
    (void)kalvik::demo::buildDemoDatabase(built.string());
    const fs::path notes = dir / "notes.txt";
    const std::string notesText = "a user's notes";
    std::ofstream(notes) << notesText;
    const struct {
        bool databaseThere;
        const char* suffix;
        bool fifo;  // else a second name of the notes
        const char* what;
    } cases[] = {
        {false, "-journal", true, "is a FIFO (named pipe)"},
        {true, "-journal", true, "is a FIFO (named pipe)"},
        {true, "-wal", true, "is a FIFO (named pipe)"},
        {false, "-shm", false, "has 2 names (hard links)"},
        {true, "-shm", false, "has 2 names (hard links)"},
        {true, "-wal", false, "has 2 names (hard links)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.suffix) + " " + c.what + (c.databaseThere ? "" : ", no PATH"));
        const fs::path database = dir / "p.db";
        const fs::path side = database.string() + c.suffix;
        if (c.databaseThere) fs::copy_file(built, database);
        if (c.fifo) {
            ASSERT_EQ(::mkfifo(side.c_str(), 0600), 0);
        } else {
            fs::create_hard_link(notes, side);
        }
        const std::vector<std::string> before = namesIn(dir);
        const std::string content = c.databaseThere ? fileContents(database) : "";
        EXPECT_EQ(runDemo("p.db"), 1);
        EXPECT_EQ(err(), "error 58: File already exists: " + side.string() + " " + c.what +
                             ", not a side file of its database, and is left as it is; delete it "
                             "or name another file\n");
        EXPECT_EQ(namesIn(dir), before);
        EXPECT_TRUE(!c.databaseThere || fileContents(database) == content);
        EXPECT_TRUE(fileContents(notes) == notesText);
        fs::remove(side);
        fs::remove(database);
    }
}

}  // namespace
