// The reactions to the database names and the backup path, and the connection they share. A
// failing statement of a keystroke or a pick ends in a box with the server's message.

#include "installer/form1/form1.hpp"
#include "installer/form1/installer_box.hpp"
#include "installer/form1/paths.hpp"
#include "installer/form1/server_texts.hpp"

#include "platform/oleaut/error.hpp"

#include <exception>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace vendrel {
namespace {

void setEnabled(std::initializer_list<ui::Control*> controls, bool enabled) {
    for (ui::Control* control : controls) {
        control->setEnabled(enabled);
    }
}

}  // namespace

// The server's answers are waited for with the window drawn (ui::Form::waitFor): meanwhile
// SqlConnection is the waiting thread's alone.
void Form1::openConnection() {
    SqlConnection = std::make_shared<ado::Connection>();
    SqlConnection->ConnectionString(ConnectionText);
    SqlConnection->CommandTimeout(kCommandTimeout);
    form.waitFor([this] { SqlConnection->Open("", "", "", ado::adOptionUnspecified); });
}

bool Form1::connected() const {
    return SqlConnection->State() == ado::adStateOpen;
}

std::shared_ptr<ado::Recordset> Form1::send(std::string text) {
    SqlText = std::move(text);
    std::shared_ptr<ado::Recordset> result;
    form.waitFor([this, &result] {
        result = SqlConnection->Execute(SqlText, nullptr, ado::adOptionUnspecified);
    });
    return result;
}

bool Form1::returnsRows(std::string text) {
    const std::shared_ptr<ado::Recordset> rows = send(std::move(text));
    rows->MoveFirst();
    const bool found = !rows->EndOfFile();
    rows->Close();
    return found;
}

void Form1::enableRestorePaths(bool enabled) {
    setEnabled({&Text3, &Text4, &Command3, &Command4, &Command6}, enabled);
}

void Form1::enableBackupPath() {
    setEnabled({&Text5, &Command7}, true);
}

void Form1::closeRestore() {
    setEnabled({&Text5, &Command7}, false);
    enableRestorePaths(false);
}

// The name of the database to restore: a free name opens the backup path, a taken one closes the
// restore; a failing statement closes it too and is told. Kept as found: it runs whether or not the
// server check found the rights.
void Form1::Text2_Change() {
    try {
        checkRestoreName();
    } catch (const std::exception& failure) {
        closeRestore();
        showBox(failure.what());
    }
}

void Form1::checkRestoreName() {
    if (!connected()) return;
    if (lookUpName() != NameState::Free) {
        closeRestore();
        return;
    }
    enableBackupPath();
    readBackup();
}

// The data and log files take the name in the data folder: a name that would put them elsewhere
// closes the restore, silently while it is typed; leaving the field tells why.
Form1::NameState Form1::lookUpName() {
    if (!filesStayInDataFolder(AppFolder, Text2.Text())) return NameState::LeavesFolder;
    return returnsRows(databaseQuery(Text2.Text())) ? NameState::Taken : NameState::Free;
}

// Leaving the name field tells why a name closed the restore, once for each name refused.
void Form1::Text2_LostFocus() {
    const std::string& name = Text2.Text();
    if (!connected() || filesStayInDataFolder(AppFolder, name) || refusalTold_ == name) return;
    refusalTold_ = name;
    showBox(nameLeavesFolderMessage(name, AppFolder + kDataFolder));
}

// The database the workstation files are linked to: an existing one opens the linking and
// becomes SqlConnection's database. A check the server cannot answer is told by what it checked.
void Form1::Combo1_Change() {
    try {
        linkChosenDatabase();
    } catch (const std::exception& failure) {
        tellUncheckedDatabase(failure);
    }
}

void Form1::Combo1_Click() {
    Combo1_Change();
}

void Form1::linkChosenDatabase() {
    if (!connected()) return;
    databaseChecked_ = false;
    const bool exists = returnsRows(databaseQuery(Combo1.Text()));
    Command8.setEnabled(exists);
    if (exists) {
        ConnectionText = databaseConnection(Text1.Text(), Combo1.Text());
        SqlConnection->Close();
        openConnection();
    }
    databaseChecked_ = true;
}

void Form1::tellUncheckedDatabase(const std::exception& failure) {
    Command8.setEnabled(true);
    showBox(databaseCheckFailedMessage(Combo1.Text(), Text1.Text(), failure.what()));
}

bool Form1::recheckChosenDatabase() {
    try {
        if (!connected()) openConnection();
        linkChosenDatabase();
    } catch (const std::exception& failure) {
        tellUncheckedDatabase(failure);
        return false;
    }
    return Command8.Enabled();
}

// Reads the backup's file list; any failure (a closed connection, an unreadable backup) disables
// the restore's paths without a message. Kept as found: the backup is read at every change of the
// path, each keystroke included.
void Form1::Text5_Change() {
    readBackup();
}

void Form1::readBackup() {
    try {
        // The data and log files go to the data folder under the database's name.
        Text3.setText(restoredFilePath(AppFolder, Text2.Text(), ".mdf"));
        Text4.setText(restoredFilePath(AppFolder, Text2.Text(), ".ldf"));
        std::tie(LogicalDataName, LogicalLogName) = backupFileNames();
        enableRestorePaths(true);
    } catch (const std::exception&) {
        enableRestorePaths(false);
    }
}

std::pair<std::string, std::string> Form1::backupFileNames() {
    const std::shared_ptr<ado::Recordset> files = send(fileListQuery(Text5.Text()));
    // The backup lists its data file first and its log file second.
    files->MoveFirst();
    std::string data = oleaut::CStr(files->Fields()("LogicalName").Value());
    files->MoveNext();
    std::string log = oleaut::CStr(files->Fields()("LogicalName").Value());
    files->Close();
    return {std::move(data), std::move(log)};
}

}  // namespace vendrel
