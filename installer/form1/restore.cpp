// The restore of the demonstration database: under a free name, its data and log files at free
// paths, then chosen for linking. Kept as found: the window waits for the restore statement, up to
// its timeout.

#include "installer/form1/form1.hpp"
#include "installer/form1/installer_box.hpp"
#include "installer/form1/server_texts.hpp"

#include <exception>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>

namespace vendrel {
namespace {

// Whether the installer's machine has an entry at the path (a dangling link included).
bool existsOnDisk(const std::string& path) {
    std::error_code unreadable;
    return std::filesystem::exists(std::filesystem::symlink_status(path, unreadable));
}

}  // namespace

// Every failure of the press is told under the one line that says the restore failed.
void Form1::Command6_Click() {
    bool restored = false;
    try {
        restored = restoreIfFree();
    } catch (const std::exception& failure) {
        showBox(restoreFailedMessage(Text2.Text(), Text1.Text(), failure.what()));
    }
    recheckAfterPress(restored);
}

// The name is looked up again after the press. A restored name is taken now and closes the
// restore, whether or not the server answers. After a press that did not restore, a name taken
// meanwhile closes it; a check the server cannot answer leaves the window as it was, the data and
// log paths given included, and tells nothing more: the press has had its box, and the user
// presses again once the server answers.
void Form1::recheckAfterPress(bool restored) {
    if (!connected()) return;
    if (restored) {
        try {
            checkRestoreName();
        } catch (const std::exception&) {
            closeRestore();
        }
        return;
    }
    std::pair<std::string, std::string> fileNames;
    try {
        if (lookUpName() != NameState::Free) {
            closeRestore();
            return;
        }
        fileNames = backupFileNames();
    } catch (const std::exception&) {
        return;
    }
    std::tie(LogicalDataName, LogicalLogName) = std::move(fileNames);
    enableBackupPath();
    enableRestorePaths(true);
}

bool Form1::restoreIfFree() {
    const std::string name = Text2.Text();
    if (returnsRows(databaseQuery(name))) {
        showBox(databaseExistsMessage(name, Text1.Text()));
        return false;
    }
    for (const ui::TextBox* path : {&Text3, &Text4}) {
        if (pathIsFree(path->Text())) continue;
        showBox(fileExistsMessage(path->Text()));
        return false;
    }
    runRestore();
    showBox(restoredMessage(name, Text1.Text()));
    // The linking tab works on the new database, reached through a new connection.
    Combo1.AddItem(name);
    const bool sameText = Combo1.Text() == name;
    Combo1.setText(name);
    if (sameText) Combo1_Change();
    return true;
}

// Free: no catalogued file and no file on disk at the path.
bool Form1::pathIsFree(const std::string& path) {
    return !returnsRows(masterFilesQuery(path)) && !existsOnDisk(path);
}

// Sends the restore statement with the longer timeout, the usual one back afterwards however it
// ends.
void Form1::runRestore() {
    SqlConnection->CommandTimeout(kRestoreTimeout);
    try {
        send(restoreStatement(Text2.Text(), Text5.Text(), {LogicalDataName, Text3.Text()},
                              {LogicalLogName, Text4.Text()}));
    } catch (...) {
        SqlConnection->CommandTimeout(kCommandTimeout);
        throw;
    }
    SqlConnection->CommandTimeout(kCommandTimeout);
}

}  // namespace vendrel
