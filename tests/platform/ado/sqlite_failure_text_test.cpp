// A failure on a database file names each file once: what was being done with which file, then
// why, a reason about that same file given without its name again.

#include <sys/mount.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "platform/ado/connection.hpp"
#include "platform/ado/sqlite_file.hpp"
#include "platform/ado/sqlite_provider.hpp"
#include "platform/oleaut/error.hpp"
#include "tests/support/planted_journal.hpp"
#include "tests/support/temporary_directory.hpp"

namespace {

namespace fs = std::filesystem;
using ado::sqlite::File;

// Returns the description of the oleaut::Error the call throws, or "(no failure)" when it returns,
// so a call that wrongly succeeds never matches an expected text; any other exception passes
// through.
std::string failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const oleaut::Error& e) {
        return e.description();
    }
    return "(no failure)";
}

// A judge that does nothing with the facts it is given, so a replacement here can fail only for
// the reasons each case sets up.
const ado::SqliteFileJudge takeAny = [](const ado::SqliteFileFacts&) {};

// The connection lives only inside this call, so each case's session is closed again before the
// next case runs.
void openConnection(const fs::path& path) {
    ado::Connection connection;
    connection.Open(ado::sqliteConnectionString(path));
}

std::string quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

TEST(SqliteFailureText, NamesEachFileOnce) {
    testing_support::TemporaryDirectory temp;
    // Every expected text is built from this resolved folder, so it names the same path the
    // failure quotes.
    const fs::path dir = fs::canonical(temp.path());
    const fs::path fifo = dir / "f.db", database = dir / "p.db", journalled = dir / "j.db";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ado::createSqliteDatabase(database.string());
    ado::createSqliteDatabase(journalled.string());
    // Only j.db gets the planted journal; p.db stays a clean database, so a failure naming it must
    // come from something else.
    testing_support::plantSuperJournal(journalled, dir / "victim.txt");
    const fs::path journal = journalled.string() + "-journal";
    // This reason follows the journal's own quoted name, so the journal is named once and the
    // database once, before the colon.
    const std::string superJournal =
        " names another database's journal (a super-journal), which no database of this system "
        "makes; delete it";
    const struct {
        const char* name;
        std::function<void()> call;
        std::string description;
    } cases[] = {
        {"a session on a FIFO", [&] { openConnection(fifo); },
         "cannot open database " + quoted(fifo) +
             ": it is a FIFO (named pipe), not a database file"},
        {"a file on a FIFO", [&] { File(fifo, File::Mode::ReadWrite); },
         "cannot open " + quoted(fifo) + ": it is a FIFO (named pipe), not a database file"},
        {"a session beside a super-journal", [&] { openConnection(journalled); },
         "cannot open database " + quoted(journalled) + ": " + quoted(journal) + superJournal},
        {"a replacement of a file beside a super-journal",
         [&] { ado::replaceSqliteDatabase(database.string(), journalled.string(), takeAny); },
         "cannot replace database " + quoted(journalled) + ": " + quoted(journal) + superJournal},
        {"a replacement by a FIFO",
         [&] { ado::replaceSqliteDatabase(fifo.string(), database.string(), takeAny); },
         "cannot replace database " + quoted(database) + ": " + quoted(fifo) +
             ": it is a FIFO (named pipe), not a database file"},
    };
    for (const auto& c : cases) {
        // The whole description is compared, so a name given twice, or a reason in the wrong
        // place, fails the case.
        EXPECT_EQ(failureOf(c.call), c.description) << c.name;
    }
}

// A path longer than SQLite takes is shown cut in its middle; its own name, kept whole, is there
// once.
TEST(SqliteFailureText, NamesALongPathOnce) {
    testing_support::TemporaryDirectory temp;
    fs::path deep = temp.path();
    // Parts of 60 bytes are added until the path is at least 500 bytes long; "/long.db" then adds
    // 8 more, so the path is at least 508 bytes, past the 504 allowed.
    while (deep.native().size() < 500)
        deep /= std::string(60, 'd');
    fs::create_directories(deep);
    const fs::path existing = deep / "long.db";
    // Some content makes this an existing file rather than one the open could create.
    std::ofstream(existing) << "not empty";
    const fs::path made = deep / "made.db";
    const std::string tooLong = "the path is longer than the 504 bytes SQLite takes";
    const struct {
        const char* doing;
        std::function<void()> call;
        fs::path file;
    } cases[] = {
        {"cannot open database \"", [&] { openConnection(existing); }, existing},
        {"cannot open \"", [&] { File(existing, File::Mode::ReadWrite); }, existing},
        {"cannot create database \"", [&] { ado::createSqliteDatabase(made.string()); }, made},
    };
    for (const auto& c : cases) {
        const std::string why = failureOf(c.call);
        // For example "/long.db\"": the file's own name at the end of the shown path, just before
        // the closing quote.
        const std::string named = "/" + c.file.filename().string() + "\"";
        // Position 0: the description must begin with what was being done.
        EXPECT_EQ(why.find(c.doing), 0u) << why;
        EXPECT_TRUE(why.ends_with(named + ": " + tooLong)) << why;
        // The first and last places the name is found are the same, so the cut path still shows
        // the name exactly once.
        EXPECT_EQ(why.find(named), why.rfind(named)) << why;
    }
}

// A file system of its own, mounted for as long as it lives.
class SmallTmpfs {
  public:
    SmallTmpfs(const fs::path& where, const char* size) : where_(where) {
        fs::create_directory(where);
        const std::string options = std::string("size=") + size;
        // Mounting may not be permitted; the errno is kept for the skip message, and the
        // destructor then has nothing to unmount.
        mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", 0, options.c_str()) == 0;
        error_ = mounted_ ? 0 : errno;
    }
    ~SmallTmpfs() {
        // A lazy detach still unmounts if files on the disk are open.
        if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    [[nodiscard]] bool mounted() const { return mounted_; }
    [[nodiscard]] int error() const { return error_; }

  private:
    fs::path where_;
    bool mounted_ = false;
    int error_ = 0;
};

// Writes into a file at path until the disk holds no more.
void fillUp(const fs::path& path) {
    std::ofstream filler(path, std::ios::binary);
    const std::string block(4096, 'x');
    // Each 4096-byte block is flushed, so the loop stops at the first write that finds no room.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
}

// A full disk is called full, naming the database, however SQLite reports the write that found no
// room.
TEST(SqliteFailureText, AFullDiskIsCalledFull) {
    testing_support::TemporaryDirectory temp;
    // A 256 KiB disk is quick to fill.
    const SmallTmpfs disk(fs::canonical(temp.path()) / "disk", "256k");
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << std::strerror(disk.error());
    }
    const fs::path database = fs::canonical(temp.path()) / "disk" / "f.db";
    ado::createSqliteDatabase(database.string());
    // The database is made first, while there is still room; opening it afterwards needs a write
    // that finds none.
    fillUp(database.parent_path() / "filler");
    EXPECT_EQ(
        failureOf([&] { openConnection(database); }),
        "cannot open database " + quoted(database) + ": it cannot be written: the disk is full");
}

}  // namespace
