// The mark in a database file's header is read from a regular file only, and never waits.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "platform/ado/sqlite_provider.hpp"
#include "tests/support/temporary_directory.hpp"
#include "tests/support/within_deadline.hpp"

namespace {

namespace fs = std::filesystem;

// Long enough for a look at a file on a busy machine; a read of a FIFO never ends.
constexpr std::chrono::seconds kPatience{60};

// A FIFO, which would keep a reader waiting for a writer, a folder or a device gives nothing at
// once; a marked file, or a link to it, its mark.
TEST(SqliteApplicationId, IsReadFromARegularFileOnlyAndNeverWaits) {
    testing_support::TemporaryDirectory temp;
    const fs::path dir = temp.path();
    constexpr uint32_t kMark = 0x4B4C564B;
    ado::createSqliteDatabase((dir / "marked.db").string(), kMark);
    fs::create_symlink("marked.db", dir / "link.db");
    ASSERT_EQ(::mkfifo((dir / "fifo.db").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.db");
    const struct {
        fs::path path;
        std::optional<uint32_t> mark;
    } cases[] = {
        {dir / "marked.db", kMark},      {dir / "link.db", kMark},
        {dir / "fifo.db", std::nullopt}, {dir / "folder.db", std::nullopt},
        {"/dev/zero", std::nullopt},     {dir / "none.db", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::optional<uint32_t> mark = 1;
        EXPECT_TRUE(testing_support::endsWithin(
            [&] { mark = ado::sqliteApplicationId(c.path.string()); }, dir / "fifo.db", kPatience));
        EXPECT_EQ(mark, c.mark);
    }
}

}  // namespace
