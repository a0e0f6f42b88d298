// A kalvik demo run, in this process so that a seam stops it between two steps, works on the
// database it built whatever becomes of its folder's path meanwhile.

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "demo/lock_test_seam.hpp"
#include "host/commands.hpp"
#include "host/library_file.hpp"
#include "platform/ado/recordset.hpp"
#include "platform/ado/sqlite_provider.hpp"
#include "platform/ado/sqlite_replace_seam.hpp"
#include "platform/com/registry.hpp"
#include "platform/files/held_folder_seam.hpp"
#include "platform/files/identity.hpp"
#include "tests/support/temporary_directory.hpp"

namespace {

using testing_support::fileContents;
namespace fs = std::filesystem;
using testing_support::namesIn;

class KalvikDemoHeldDatabase : public ::testing::Test {
  protected:
    testing_support::TemporaryDirectory temporary;
    const fs::path dir = fs::canonical(temporary.path());
    testing_support::ScopedEnvironment registry{"KALVIK_REGISTRY", (dir / "registry").string()};
    testing_support::ScopedEnvironment log{"KALVIK_LOG_DIR", (dir / "log").string()};
    std::string out, err;

    void SetUp() override {
        host::LibraryFile(fs::canonical(KALVIK_LIBRARY_FILE)).registerServer();
    }

    // Runs kalvik demo on the file, keeping what it prints; its exit status.
    int runDemo(const fs::path& file) {
        std::ostringstream printed, failed;
        std::streambuf* const coutWas = std::cout.rdbuf(printed.rdbuf());
        std::streambuf* const cerrWas = std::cerr.rdbuf(failed.rdbuf());
        const int status = host::runDemo(file.string(), std::nullopt);
        std::cout.rdbuf(coutWas);
        std::cerr.rdbuf(cerrWas);
        out = printed.str();
        err = failed.str();
        return status;
    }

    // Runs the hook at the step boundary given (1: after the journal, before the calculations).
    kalvik::demo::ScopedRunStepHook atStep(int step, std::function<void()> hook) {
        return kalvik::demo::ScopedRunStepHook([this, step, hook] {
            if (++stepsReached == step + 1) hook();
        });
    }
    int stepsReached = 0;

    static int32_t rows(const fs::path& file, const std::string& table) {
        auto connection = std::make_shared<ado::Connection>();
        connection->Open(ado::sqliteConnectionString(file));
        return oleaut::CLng(
            connection->Execute("SELECT count(*) FROM \"" + table + "\"")->Fields(0).Value());
    }
};

// A user's database with a table of its own at a path; its bytes.
std::string makeUsersDatabase(const fs::path& file) {
    ado::createSqliteDatabase(file.string());
    {
        ado::Connection connection;
        connection.Open(ado::sqliteConnectionString(file));
        connection.Execute("CREATE TABLE mine(x)");
    }
    return fileContents(file);
}

// The run's folder is renamed and a link to another folder, holding a user's database at the
// run's name, put in its place after the journal: the calculations go on in the file the run
// built, the user's database stays as it is, and the lock goes with the run.
TEST_F(KalvikDemoHeldDatabase, ARunGoesOnInItsFolderWhenItsPathLeadsToAnother) {
    fs::create_directory(dir / "whole");
    ASSERT_EQ(runDemo(dir / "whole" / "demo.db"), 0) << err;
    const int32_t journalRows = rows(dir / "whole" / "demo.db", "FSB");

    fs::create_directory(dir / "d");
    fs::create_directory(dir / "other");
    const fs::path user = dir / "other" / "demo.db";
    const std::string before = makeUsersDatabase(user);
    const auto hook = atStep(1, [this] {
        fs::rename(dir / "d", dir / "moved");
        fs::create_directory_symlink(dir / "other", dir / "d");
    });
    EXPECT_EQ(runDemo(dir / "d" / "demo.db"), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_TRUE(fileContents(user) == before);
    EXPECT_EQ(namesIn(dir / "other"), std::vector<std::string>{"demo.db"});
    EXPECT_EQ(namesIn(dir / "moved"), std::vector<std::string>{"demo.db"});
    EXPECT_EQ(rows(dir / "moved" / "demo.db", "FSB"), journalRows);
    EXPECT_EQ(rows(dir / "moved" / "demo.db", "РезультатыПотребитель"), 72);
    EXPECT_TRUE(out.ends_with("Journal: " + std::to_string(journalRows) + " rows in table FSB of " +
                              (dir / "moved" / "demo.db").string() + "\n"))
        << out;
}

// A change of the file at the run's name after the journal stops the run before its calculations,
// naming the change, and the run's lock goes with it.
TEST_F(KalvikDemoHeldDatabase, ARunStopsWhenItsFileIsChanged) {
    const fs::path file = dir / "d" / "demo.db";
    const struct {
        const char* name;
        std::function<void()> change;
        std::string error;
    } changes[] = {
        {"a second name", [&] { fs::create_hard_link(file, dir / "q.db"); },
         "the database " + file.string() +
             " that this run built has 2 names (hard links) now, under which SQLite cannot keep "
             "one database"},
        {"another file put there",
         [&] {
             std::ofstream(dir / "x") << "x";
             fs::rename(dir / "x", file);
         },
         file.string() + " is no longer the database this run built: another file was put at its "
                         "name"},
        {"renamed", [&] { fs::rename(file, dir / "d" / "renamed.db"); },
         "the database " + file.string() + " that this run built is no longer at its name"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        fs::remove_all(dir / "d");
        fs::remove(dir / "q.db");
        fs::create_directory(dir / "d");
        stepsReached = 0;
        const auto hook = atStep(1, change.change);
        EXPECT_EQ(runDemo(file), 1);
        EXPECT_EQ(err, "error 75: Path/File access error: " + change.error + "; the run stops\n");
        EXPECT_EQ(out.find("Ventilation unit update"), std::string::npos);
        EXPECT_FALSE(fs::exists(dir / "d" / "demo.db.lock"));
    }
}

// A user's database renamed over the run's path after a few calculations stops the run before its
// next step, and reads after the run as it was: nothing of the run's WAL is left for it to take as
// its own.
TEST_F(KalvikDemoHeldDatabase, AFileRenamedOverThePathDuringARunIsLeftAsItWas) {
    const fs::path file = dir / "d" / "demo.db";
    fs::create_directory(dir / "d");
    fs::create_directory(dir / "users");
    const fs::path user = dir / "users" / "demo.db";
    makeUsersDatabase(user);
    const auto hook = atStep(3, [&] { fs::rename(user, file); });
    EXPECT_EQ(runDemo(file), 1);
    EXPECT_EQ(err, "error 75: Path/File access error: " + file.string() +
                       " is no longer the database this run built: another file was put at "
                       "its name; the run stops\n");
    auto connection = std::make_shared<ado::Connection>();
    connection->Open(ado::sqliteConnectionString(file));
    EXPECT_EQ(oleaut::CStr(connection->Execute("PRAGMA integrity_check")->Fields(0).Value()), "ok");
    EXPECT_EQ(oleaut::CStr(connection
                               ->Execute("SELECT group_concat(name) FROM sqlite_master WHERE type "
                                         "= 'table'")
                               ->Fields(0)
                               .Value()),
              "mine");
}

// Another writer renames a user's database over the run's path right after the placing, before the
// run holds the file it built (over a database there, and where no file was, after the placing's
// rename): the run takes the name for nothing, reads and writes nothing of the user's database,
// and stops before its first step, naming the change.
TEST_F(KalvikDemoHeldDatabase, ARunStopsWhenAnotherFileTakesItsNameRightAfterThePlacing) {
    const fs::path file = dir / "d" / "demo.db";
    const fs::path user = dir / "users" / "demo.db";
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "a database at the path" : "no file at the path");
        fs::remove_all(dir / "d");
        fs::remove_all(dir / "users");
        fs::create_directory(dir / "d");
        fs::create_directory(dir / "users");
        if (existing) {
            ASSERT_EQ(runDemo(file), 0) << err;
        }
        const std::string before = makeUsersDatabase(user);
        const ado::ScopedPlacedHook moveIn([&] { fs::rename(user, file); });
        EXPECT_EQ(runDemo(file), 1);
        EXPECT_EQ(err, "error 75: Path/File access error: " + file.string() +
                           " is no longer the database this run built: another file was put at "
                           "its name; the run stops\n");
        EXPECT_TRUE(fileContents(file) == before);
        EXPECT_EQ(namesIn(dir / "d"), std::vector<std::string>{"demo.db"});
    }
}

// Where the system has no /proc/self/fd, the run reaches its file by its folder's path: a folder
// renamed between two steps and another one, holding a user's database at the run's name, put at
// its path stops the run, naming the change, and the user's database stays as it was.
TEST_F(KalvikDemoHeldDatabase, WithoutDescriptorPathsARunStopsWhenItsFolderIsSwapped) {
    const files::ScopedWithoutDescriptorPaths withheld;
    const fs::path file = dir / "d" / "demo.db";
    fs::create_directory(dir / "d");
    fs::create_directory(dir / "other");
    const std::string before = makeUsersDatabase(dir / "other" / "demo.db");
    const auto hook = atStep(1, [this] {
        fs::rename(dir / "d", dir / "moved");
        fs::rename(dir / "other", dir / "d");
    });
    EXPECT_EQ(runDemo(file), 1);
    EXPECT_EQ(err, "error 75: Path/File access error: the folder of the database " + file.string() +
                       " that this run built was moved or replaced, which a run cannot follow on "
                       "a system without /proc/self/fd; the run stops\n");
    EXPECT_EQ(out.find("Ventilation unit update"), std::string::npos);
    EXPECT_TRUE(fileContents(file) == before);
    EXPECT_EQ(namesIn(dir / "d"), std::vector<std::string>{"demo.db"});
    EXPECT_EQ(rows(dir / "moved" / "demo.db", "РезультатыПотребитель"), 0);
}

// While a process holds a database, its connections at the database's path, in this module and in
// the library's, refuse another file renamed over it before reading it: the user's database keeps
// its bytes, and no file is made.
TEST_F(KalvikDemoHeldDatabase, AHeldDatabasesPathLeadsItsConnectionsToNoOtherFile) {
    const fs::path file = dir / "held.db";
    const fs::path user = dir / "users" / "held.db";
    makeUsersDatabase(file);
    fs::create_directory(user.parent_path());
    const std::string before = makeUsersDatabase(user);
    const ado::SqliteHold hold(file.string(), files::idAt(file).value());
    ASSERT_TRUE(hold.holds());
    fs::rename(user, file);
    const std::vector<std::string> names = namesIn(dir);  // the hold's WAL and its index among them
    const std::string connectionString = ado::sqliteConnectionString(file);
    const com::Registry registry = com::Registry::load(com::registryPath());
    const struct {
        const char* name;
        std::function<void()> open;
    } openers[] = {
        {"a connection of this module",
         [&] {
             ado::Connection connection;
             connection.Open(connectionString);
             connection.Execute("SELECT count(*) FROM mine");
         }},
        {"a calculation of the library",
         [&] {
             std::vector<oleaut::Variant> arguments{oleaut::Variant(connectionString),
                                                    oleaut::Variant("probe"), oleaut::Variant("")};
             host::callMethod(registry, "Open_RST", "LogFileVs_FSB", arguments);
         }},
    };
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.name);
        try {
            opener.open();
            ADD_FAILURE() << "opened";
        } catch (const oleaut::Error& e) {
            EXPECT_NE(e.description().find("\"" + file.string() +
                                           "\": it is no longer the database this program works "
                                           "on: another file was put at its name"),
                      std::string::npos)
                << e.description();
        }
        EXPECT_TRUE(fileContents(file) == before);
        EXPECT_EQ(namesIn(dir), names);
    }
}

}  // namespace
