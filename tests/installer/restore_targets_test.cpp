// The data and log paths the user gives the restore: a restore stopped on them keeps them, and the
// next press restores there.
#include "tests/installer/server_restore_fixture.hpp"

#include "platform/ui/file_dialog.hpp"

#include <cerrno>
#include <fstream>

namespace vendrel::server_restore {
namespace {

// A case puts one obstacle before the first press of the restore and expects its box.
struct TargetCase {
    const char* what;
    // Puts something in the way of a restore to the data path; it goes with the result.
    std::function<std::shared_ptr<void>(const std::string& data)> obstruct;
    // Expected box text, with {app} expanded before the comparison.
    std::string refusal;
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.what;
}

class UserTargets : public ServerRestore, public ::testing::WithParamInterface<TargetCase> {};

// The data path picked in its dialog, the log path typed.
TEST_P(UserTargets, AStoppedRestoreKeepsThemAndTheNextPressRestoresThere) {
    const TargetCase& c = GetParam();
    check();
    window.Text2.setText("Virsel_DemoF");
    // The data and log paths lie in {app}/other rather than in the default BD folder.
    const std::string data = expand("{app}/other/Virsel_DemoF.mdf", demo);
    const std::string log = expand("{app}/other/Virsel_DemoF.ldf", demo);
    // The other folder is created so that both the picked path and the typed path point into an
    // existing folder.
    fs::create_directory(fs::path(data).parent_path());
    {
        // The dialog is answered with the data path only inside this block, so no later dialog
        // gets an answer.
        ui::ScopedFileResponder picked(
            [&data](const ui::FileRequest&) { return std::optional<std::string>(data); });
        window.Command3.click();
    }
    window.Text4.setText(log);
    {
        // The obstacle lives only through the first press; releasing it at the end of the block
        // clears the way for the second one.
        const std::shared_ptr<void> obstacle = c.obstruct(data);
        window.Command6.click();
    }
    EXPECT_EQ(shown, expand(Texts{c.refusal}, demo));
    // After the refusal both fields still hold the user's paths, and the controls return to
    // kBackupRead.
    EXPECT_EQ(window.Text3.Text(), data);
    EXPECT_EQ(window.Text4.Text(), log);
    EXPECT_EQ(enabledControls(window), kBackupRead);

    shown.clear();
    // The second press restores to the kept paths, and nothing is created in BD.
    window.Command6.click();
    EXPECT_EQ(shown, Texts{"База данных Virsel_DemoF была успешно восстановлена на сервере Srv1!"});
    EXPECT_TRUE(fs::exists(data));
    EXPECT_TRUE(fs::exists(log));
    EXPECT_FALSE(fs::exists(expand("{app}/BD/Virsel_DemoF.mdf", demo)));
}

INSTANTIATE_TEST_SUITE_P(
    ServerRestore, UserTargets,
    ::testing::Values(
        TargetCase{
            "a folder without hard links",
            [](const std::string&) { return std::make_shared<sqlserver::ScopedLinkFault>(EPERM); },
            "Не удалось восстановить базу данных Virsel_DemoF на сервере Srv1:\nCREATE "
            "FILE encountered operating system error 1(Operation not permitted) while "
            "attempting to open or create the physical file "
            "'{app}/other/Virsel_DemoF.mdf'. The folder '{app}/other' does not allow "
            "hard links."},
        TargetCase{
            "a second name of another file put beside the data file once placed, removed before "
            "the next press",
            [](const std::string& data) {
                // At DataPlaced the hook writes side.txt and hard-links it to data plus "-wal",
                // giving that path two names; the destructor removes both names.
                struct Planted {
                    explicit Planted(std::string path)
                        : side(std::move(path)), hook(sqlserver::RestoreStep::DataPlaced, [this] {
                              std::ofstream(side + ".txt") << "notes";
                              fs::create_hard_link(side + ".txt", side);
                          }) {}
                    ~Planted() {
                        fs::remove(side);
                        fs::remove(side + ".txt");
                    }
                    std::string side;
                    sqlserver::ScopedStepHook hook;
                };
                // Held by shared_ptr, so the object never moves and the hook's captured this stays
                // valid.
                return std::make_shared<Planted>(data + "-wal");
            },
            "Не удалось восстановить базу данных Virsel_DemoF на сервере Srv1:\nA file activation "
            "error occurred. SQLite would not open the physical file as a database: "
            "\"{app}/other/Virsel_DemoF.mdf-wal\" has 2 names (hard links), not a side file of its "
            "database."},
        TargetCase{"a file at the data path, removed before the next press",
                   [](const std::string& data) {
                       // A file already at the data path makes the restore refuse with "уже
                       // существует".
                       std::ofstream(data) << "x";
                       // A shared_ptr built from nullptr with a deleter still calls the deleter,
                       // so the file is removed when the obstacle is released.
                       return std::shared_ptr<void>(nullptr, [data](void*) { fs::remove(data); });
                   },
                   "Файл {app}/other/Virsel_DemoF.mdf уже существует"}),
    kalvik::test::NamedByPrinting{});

}  // namespace
}  // namespace vendrel::server_restore
