// A side file of the server's catalogue that is no regular file of one name: every statement fails
// at once naming it, never waiting on a FIFO.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>

#include "tests/platform/sqlserver/server_fixture.hpp"
#include "tests/support/within_deadline.hpp"

namespace kalvik::test {
namespace {

using StandInServer = ServerFixture;

// Long enough for a statement on a busy machine; one waiting on a FIFO never ends.
constexpr std::chrono::seconds kPatience{60};

TEST_F(StandInServer, AFifoBesideTheCatalogueFailsEveryStatementAtOnce) {
    const auto journal = server_ / "master.mdf-journal";
    ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);
    std::string why = "(it ran)";
    EXPECT_TRUE(testing_support::endsWithin(
        [&] {
            try {
                connect()->Execute("select * from sys.databases");
            } catch (const oleaut::Error& e) {
                why = e.description();
            }
        },
        journal, kPatience));
    EXPECT_NE(why.find("master.mdf-journal\" is a FIFO (named pipe)"), std::string::npos) << why;
}

}  // namespace
}  // namespace kalvik::test
