/*
 * Runs the installer's build script through the script host and checks what the host leaves on
 * disk. The fixture puts a workstation file with one table, one ODBC link and one module in a
 * folder whose name holds quotes and a space, and sets the host to KALVIK_WSH_FILE before each
 * test. literal and buildScript write the script text. The tests cover four things: the compiled
 * copy made through the shell, the status and error line for a line the host does not know, the
 * refusal of scripts that are no regular file, and the shell's temporary names, %TEMP% expansion
 * and a run with no program.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/dao/engine.hpp"
#include "platform/dao/workstation_file.hpp"
#include "platform/wsh/file_system.hpp"
#include "platform/wsh/script.hpp"
#include "platform/wsh/shell.hpp"
#include "tests/support/standard_error.hpp"
#include "tests/support/temporary_directory.hpp"
#include "tests/support/within_deadline.hpp"

namespace kalvik::test {
namespace {

using testing_support::ScopedEnvironment;
using testing_support::TemporaryDirectory;

// A script's literal: the text in quotes, a quote doubled.
std::string literal(const std::string& text) {
    // Each quote is written twice so that it stays inside the literal. For example, a"b gives
    // "a""b", and the folder MDB "demo" reaches the script as MDB ""demo"". Without the doubling,
    // the first quote would end the literal early.
    std::string result = "\"";
    for (char c : text) {
        result += c;
        if (c == '"') result += c;
    }
    return result + "\"";
}

// The build script's eleven lines for an .mdb, as the installer writes them.
std::string buildScript(const std::string& mdb, const std::string& mde, const std::string& script) {
    // The order of these lines matters to the tests. "AccMDE.Application" first appears in the
    // fifth line, which AnUnknownLineStopsWithStatusOne relies on. File.Delete comes before the
    // final Run, so the script is gone by the time the compiled copy is started.
    const std::string lines[] = {
        "Set AccMDE = CreateObject(\"Access.Application\")",
        "Set AccApp = GetObject(" + literal(mdb) + ")",
        "AccApp.Application.SysCmd 504, 16483 ",
        "AccApp.DoCmd.Quit",
        "AccMDE.Application.SysCmd 603, " + literal(mdb) + ", " + literal(mde),
        "AccMDE.DoCmd.Quit",
        "Set FSO = CreateObject(\"Scripting.FileSystemObject\")",
        "Set File = fso.GetFile(" + literal(script) + ")",
        "File.Delete",
        "Set WshShell = CreateObject(\"WScript.Shell\")",
        "WshShell.Run " + literal(mde),
    };
    std::string text;
    // Every line ends in CRLF, the last one included.
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

class ScriptHost : public ::testing::Test {
  protected:
    ScriptHost() {
        // Both folders must exist before the workstation file and the script are written into
        // them.
        std::filesystem::create_directories(mdbFolder_);
        std::filesystem::create_directories(scriptFolder_);
        // The module has source text, so the compiled copy can be checked for having dropped it
        // while keeping the link and the table.
        dao::makeWorkstationFile(mdb(), {{"CREATE TABLE tbl_str_conn(ConnectionString TEXT)"},
                                         {{"Link", "ODBC;", "Source", dao::dbAttachedODBC, {"A"}}},
                                         {{"Module1", "Sub Secret()\nEnd Sub"}}});
        wsh::setScriptHost(KALVIK_WSH_FILE);
    }

    std::string mdb() const { return (mdbFolder_ / "Dog.mdb").string(); }
    std::string mde() const { return (mdbFolder_ / "Dog.mde").string(); }
    std::string script() const { return (scriptFolder_ / "CreateMDE.vbs").string(); }

    // Binary mode keeps the CRLF line ends exactly as buildScript wrote them.
    void write(const std::string& text) const { std::ofstream(script(), std::ios::binary) << text; }

    TemporaryDirectory root_;
    // A space and quotes in this name exercise literal's doubling and the quoting passed to
    // Shell().Run.
    std::filesystem::path mdbFolder_ = root_.path() / "MDB \"demo\"";
    // The test waits for this whole folder to vanish, so it holds nothing but the script.
    std::filesystem::path scriptFolder_ = root_.path() / "build-1";
};

TEST_F(ScriptHost, RunStartsTheHostThatBuildsTheCompiledCopy) {
    write(buildScript(mdb(), mde(), script()));
    // Run returns without waiting for the host, hence the polling below.
    wsh::Shell().Run("\"" + script() + "\"");
    // This waits at most 200 × 50 ms, or 10 s, for the folder to go.
    for (int i = 0; i < 200 && std::filesystem::exists(scriptFolder_); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(std::filesystem::exists(scriptFolder_));  // script and folder gone
    ado::sqlite::File compiled(mde(), ado::sqlite::File::Mode::ReadOnly);
    EXPECT_EQ(dao::property(compiled, "MDE"), "T");
    // Compiled is 1 and Source is null in the copy, so coalesce gives 'none' and the concatenation
    // gives "none1".
    EXPECT_EQ(
        ado::sqlite::textAt(
            compiled.run("SELECT coalesce(Source, 'none') || Compiled FROM dao_modules"), 0, 0),
        "none1");
    EXPECT_EQ(dao::readLinks(compiled).size(), 1u);
    EXPECT_TRUE(compiled.hasTable("tbl_str_conn"));
    ado::sqlite::File source(mdb(), ado::sqlite::File::Mode::ReadOnly);
    EXPECT_EQ(ado::sqlite::textAt(source.run("SELECT Compiled FROM dao_modules"), 0, 0), "1");
}

TEST_F(ScriptHost, AnUnknownLineStopsWithStatusOne) {
    std::string text = buildScript(mdb(), mde(), script());
    text.insert(text.find("AccMDE.Application"), "AccMDE.Application.SysCmd 602\r\n");
    write(text);
    // The host is started directly through the shell, each path in single quotes and stderr sent
    // to a file, so that its exit status and message can be read.
    const std::string command = std::string("'") + KALVIK_WSH_FILE + "' '" + script() + "' 2>'" +
                                (root_.path() / "err").string() + "'";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // Nothing after the failing line runs: no .mde is made and the script is not deleted.
    EXPECT_FALSE(std::filesystem::exists(mde()));
    EXPECT_TRUE(std::filesystem::exists(script()));
    EXPECT_NE(testing_support::fileContents(root_.path() / "err").find("line 5"),
              std::string::npos);
}

// A script that is no regular file is refused saying what it is; a FIFO, which would keep the host
// waiting for a writer, at once.
TEST_F(ScriptHost, AScriptThatIsNoRegularFileIsRefusedAtOnce) {
    const std::filesystem::path fifo = scriptFolder_ / "fifo.vbs";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::filesystem::path script;
        std::string said;
    } cases[] = {
        {fifo, "cannot read script " + fifo.string() + ": it is a FIFO (named pipe)\n"},
        {scriptFolder_, "cannot read script " + scriptFolder_.string() + ": it is a folder\n"},
        {scriptFolder_ / "none.vbs",
         "cannot read script " + (scriptFolder_ / "none.vbs").string() + ": it does not exist\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        int status = 0;
        // If runScript blocks on opening the FIFO, endsWithin lets it through after 60 s. The
        // check then fails instead of hanging the run.
        EXPECT_TRUE(testing_support::endsWithin([&] { status = wsh::runScript(c.script, err); },
                                                fifo, std::chrono::seconds(60)));
        EXPECT_EQ(status, 1);
        EXPECT_EQ(err.str(), c.said);
    }
}

TEST_F(ScriptHost, ShellAndFileSystemServices) {
    // The name is "rad", five uppercase hex digits, then ".tmp".
    EXPECT_TRUE(std::regex_match(wsh::FileSystemObject().GetTempName(),
                                 std::regex("rad[0-9A-F]{5}\\.tmp")));
    const struct {
        const char* temp;
        const char* tmpdir;
        const char* expanded;
    } cases[] = {{"/t1", "/t2", "/t1/CreateMDE.vbs"},
                 {nullptr, "/t2", "/t2/CreateMDE.vbs"},
                 {nullptr, nullptr, "/tmp/CreateMDE.vbs"}};
    // The cases show the order of lookup: TEMP wins over TMPDIR, and /tmp is used when neither is
    // set.
    for (const auto& c : cases) {
        ScopedEnvironment temp("TEMP", c.temp ? std::optional<std::string>(c.temp) : std::nullopt);
        ScopedEnvironment tmpdir("TMPDIR",
                                 c.tmpdir ? std::optional<std::string>(c.tmpdir) : std::nullopt);
        EXPECT_EQ(wsh::Shell().ExpandEnvironmentStrings("%TEMP%/CreateMDE.vbs"), c.expanded);
    }
    // No program for an .mde: told, not failed.
    testing_support::CapturedCerr told;
    wsh::Shell().Run("\"" + mde() + "\"");
    EXPECT_EQ(told.text(), "No program is associated with \"" + mde() + "\" here\n");
}

}  // namespace
}  // namespace kalvik::test
