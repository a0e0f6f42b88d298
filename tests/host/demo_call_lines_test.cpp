// The kalvik call lines kalvik demo prints repeat its calculations: pasted into a shell in their
// order on the demonstration database as built, they write the rows the demonstration wrote.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "demo/builder.hpp"
#include "platform/ado/recordset.hpp"
#include "tests/host/pasted_lines.hpp"

namespace {

using kalvik_host_test::linesAfter;
using kalvik_host_test::runPasted;
using testing_support::TemporaryDirectory;

// The rows of every table but the journal FSB, which the demonstration also writes itself.
std::map<std::string, int32_t> tableRows(const std::string& connectionString) {
    auto connection = std::make_shared<ado::Connection>();
    connection->Open(connectionString);
    auto tables = connection->Execute(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'FSB' ORDER BY name");
    std::map<std::string, int32_t> rows;
    for (; !tables->EndOfFile(); tables->MoveNext()) {
        const std::string table = oleaut::CStr(tables->Fields(0).Value());
        rows[table] = oleaut::CLng(
            connection->Execute("SELECT count(*) FROM \"" + table + "\"")->Fields(0).Value());
    }
    return rows;
}

// One plain demonstration run for every test here.
class KalvikDemoOutput : public ::testing::Test {
  protected:
    // A name that needs quoting in a connection string and in a shell.
    static constexpr const char* kName = "it's a \"demo\"; $HOME.db";

    static void SetUpTestSuite() {
        folder_.emplace();
        demo_ = runPasted(folder_->path(), "kalvik demo --db 'it'\\''s a \"demo\"; $HOME.db'");
    }
    static void TearDownTestSuite() { folder_.reset(); }
    void SetUp() override { ASSERT_EQ(demo_.status, 0) << demo_.out << demo_.err; }

    static inline std::optional<TemporaryDirectory> folder_;
    static inline kalvik_host_test::PastedOutcome demo_;
};

TEST_F(KalvikDemoOutput, CallLinesRepeatTheCalculationsOnTheDatabaseAsBuilt) {
    const std::string file = (folder_->path() / kName).string();
    const std::map<std::string, int32_t> demonstrated =
        tableRows(kalvik::demo::demoConnectionString(file));

    // The load updates (Vent twice, Potr twice, Poteri_vneshn), three runs each of ventilation,
    // consumption and steam, and the revisions: two of ventilation, five of consumption.
    const std::vector<std::string> calls = linesAfter(demo_.out, "    kalvik call ");
    ASSERT_EQ(calls.size(), 21u) << demo_.out;
    const std::string connectionString = kalvik::demo::buildDemoDatabase(file);
    ASSERT_NE(tableRows(connectionString), demonstrated);
    for (const std::string& call : calls) {
        const kalvik_host_test::PastedOutcome outcome =
            runPasted(folder_->path(), "kalvik call " + call);
        EXPECT_EQ(outcome.status, 0) << call << '\n' << outcome.out << outcome.err;
    }
    EXPECT_EQ(tableRows(connectionString), demonstrated);
}

// Each word function of the amount in words with an argument that gives a word.
TEST_F(KalvikDemoOutput, AmountInWordsSamplesGiveWords) {
    const char* const kSamples[] = {
        "Propiss.РабочиеДни 2009-02-01 int:1\n    result: Integer 24\n",
        "Propiss.КопейкиТекст double:12.21\n    result: String  копейка\n",
        "Propiss.КопейкиТекст_10_11_03 12.22\n    result: String  копейки\n",
        "Propiss.СумКоп double:1234.56\n    result: String 1234-56\n",
        "Propiss.Десятки long:4\n    result: String сорок \n",
        "Propiss.Единицы long:2 str:Мужской\n    result: String два \n",
        "Propiss.Миллионы long:2\n    result: String миллиона \n",
        "Propiss.Рубли long:1\n    result: String рубль\n",
        "Propiss.Сотни long:3\n    result: String триста \n",
        "Propiss.СуммаПрописью cy:5234\n    result: String Пять тысяч двести тридцать четыре "
        "рубля\n",
        "Propiss.Тысячи long:5\n    result: String тысяч \n",
        "Propiss.Коп 12.05\n    result: String 05\n",
        "Propiss.Руб_10_11_03 12.999\n    result: Long 13\n",
        "Propiss.Триллионы long:1\n    result: String триллион \n",
        "Propiss.Proper str:john SMITH\n    result: String John Smith\n",
        "Propiss.Миллиарды long:3\n    result: String миллиарда \n",
    };
    for (const char* sample : kSamples)
        EXPECT_NE(demo_.out.find(sample), std::string::npos) << sample;
}

}  // namespace
