#include "platform/files/database_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/files/descriptor.hpp"
#include "tests/support/bound_socket.hpp"
#include "tests/support/temporary_directory.hpp"

namespace {

namespace fs = std::filesystem;

// Every kind of file a side file's or database's name can hold, and what each rule says of it:
// also whether its name with a side file's suffix names a side file of it.
TEST(DatabaseFiles, OnlyARegularFileOfOneNameIsASideFileAndOnlyARegularFileADatabase) {
    testing_support::TemporaryDirectory temp;
    const fs::path d = temp.path();
    std::ofstream(d / "plain") << "x";
    std::ofstream(d / "linked") << "x";
    fs::create_hard_link(d / "linked", d / "second");
    fs::create_directory(d / "folder");
    fs::create_symlink("plain", d / "link");
    fs::create_symlink("none", d / "dangling");
    ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
    const files::Descriptor socket = testing_support::boundSocket(d / "socket");
    ASSERT_TRUE(socket);

    const struct {
        fs::path path;
        const char* asSideFile;  // null: it may be one
        const char* asDatabase;  // links followed, a missing one allowed
        bool hasSideFiles;       // a file SQLite may open as a database is there
    } cases[] = {
        {d / "missing", nullptr, nullptr, false},
        {d / "plain", nullptr, nullptr, true},
        {d / "linked", "has 2 names (hard links)", nullptr, true},
        {d / "folder", "is a folder", "is a folder", false},
        {d / "link", "is a symbolic link", nullptr, true},
        {d / "dangling", "is a symbolic link", nullptr, false},
        {d / "fifo", "is a FIFO (named pipe)", "is a FIFO (named pipe)", false},
        {d / "socket", "is a socket", "is a socket", false},
        {"/dev/null", "is a device", "is a device", false},
    };
    for (const auto& c : cases) {
        const auto side = files::whyNoSideFile(files::lookAt(c.path, files::Links::NoFollow));
        EXPECT_EQ(side.value_or("(may be)"), c.asSideFile ? c.asSideFile : "(may be)") << c.path;
        const auto database = files::whyNoDatabaseFile(files::lookAt(c.path, files::Links::Follow),
                                                       files::Missing::Allowed);
        EXPECT_EQ(database.value_or("(may be)"), c.asDatabase ? c.asDatabase : "(may be)")
            << c.path;
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            EXPECT_EQ(files::databaseOfSideFile(c.path.string() + suffix),
                      c.hasSideFiles ? std::optional(c.path) : std::nullopt)
                << c.path << suffix;
        }
    }
    EXPECT_EQ(files::databaseOfSideFile(d / "plain"), std::nullopt);
    EXPECT_EQ(files::databaseOfSideFile(d / "plain-log"), std::nullopt);
    EXPECT_EQ(files::whyNoDatabaseFile(files::lookAt(d / "missing", files::Links::Follow),
                                       files::Missing::Refused),
              "does not exist");
}

}  // namespace
