/*
 * Opens ADO recordsets for callers in several ways and writes journal rows and text-log lines.
 * Each Open_ method checks the object it is given and hands off to openFromSource or
 * openFromCommand. Those two differ in lock type, command type and whether the connection is
 * dropped after opening, and each reports the row count through K_vo. The journal methods open
 * their own connection to read the texts of pr_Hst_NM. They then append one row to FSB through the
 * class's own Open_RST_no_Otkl on an empty selection. Open_RST_otkl_Update pairs with the detached
 * openings: it reattaches a connection and sends the batched changes.
 */
#include "library/services/open_rst.hpp"

#include "library/services/journal_columns.hpp"
#include "library/services/text_log.hpp"
#include "platform/ado/command.hpp"
#include "platform/ado/recordset.hpp"
#include "platform/oleaut/datetime.hpp"
#include "platform/oleaut/text.hpp"

namespace kalvik {
namespace {

// The always-empty selection through which journal rows are appended.
constexpr const char* kJournalSelection = "SELECT FSB.* From FSB WHERE (((FSB.id) Is Null));";
// Width given to fixedLength for each of the three pr_Hst_NM texts.
constexpr int32_t kHostTextWidth = 30;

// Casts the caller's object to a Recordset. Any other object, or an empty reference, raises Object
// required with the method's name, so a wrong argument fails before any property is set.
std::shared_ptr<ado::Recordset> recordsetOf(const oleaut::ObjectRef& object, const char* method) {
    auto recordset = std::dynamic_pointer_cast<ado::Recordset>(object);
    if (!recordset) {
        throw oleaut::Error(oleaut::kObjectRequired, std::string("Object required: Open_RST.") +
                                                         method + " needs a Recordset as Rst");
    }
    return recordset;
}

// The same check for the cmd of the two Proc_Prm methods. Its result is discarded there, because
// openFromCommand passes the original reference on to Open.
std::shared_ptr<ado::Command> commandOf(const oleaut::ObjectRef& object, const char* method) {
    auto command = std::dynamic_pointer_cast<ado::Command>(object);
    if (!command) {
        throw oleaut::Error(oleaut::kObjectRequired, std::string("Object required: Open_RST.") +
                                                         method + " needs a Command as cmd");
    }
    return command;
}

// Yes clears ActiveConnection after Open, leaving a disconnected recordset. Every caller that
// passes Yes also asks for adLockBatchOptimistic, and every caller that passes No asks for
// adLockOptimistic.
enum class Detach { No, Yes };

// Opening from a name or text: the properties in this order, then Open with the command type.
void openFromSource(ado::Recordset& rst, const std::string& connString, const std::string& source,
                    ado::LockTypeEnum lockType, ado::CommandTypeEnum commandType, Detach detach,
                    int32_t& K_vo) {
    // The properties are set before Open, and Open is given the unspecified cursor and lock, so it
    // takes the values set here.
    rst.ActiveConnection(oleaut::Variant(connString));
    // A client-side cursor is what allows the connection to be cleared below and gives RecordCount
    // a real count.
    rst.CursorLocation(ado::adUseClient);
    rst.CursorType(ado::adOpenStatic);
    rst.LockType(lockType);
    rst.Source(oleaut::Variant(source));
    rst.Open({}, {}, ado::adOpenUnspecified, ado::adLockUnspecified, commandType);
    if (detach == Detach::Yes) rst.ActiveConnection(oleaut::ObjectRef());
    // The count is read after any detach, from the client cursor.
    K_vo = rst.RecordCount();
}

// Opening from a prepared command: its connection, text, timeout and parameters.
void openFromCommand(const oleaut::ObjectRef& cmd, ado::Recordset& rst, ado::LockTypeEnum lockType,
                     Detach detach, int32_t& K_vo) {
    // The command carries its own connection, so no ActiveConnection is set here; the
    // connection-string argument of both Proc_Prm methods goes unused.
    rst.CursorLocation(ado::adUseClient);
    // Always opened as a stored procedure, whatever the command's own type.
    rst.Open(cmd, {}, ado::adOpenStatic, lockType, ado::adCmdStoredProc);
    if (detach == Detach::Yes) rst.ActiveConnection(oleaut::ObjectRef());
    K_vo = rst.RecordCount();
}

// The host, login and application of pr_Hst_NM, each as a text of exactly 30 characters.
struct HostTexts {
    std::string hostName;
    std::string login;
    std::string application;
};

// Runs pr_Hst_NM and reads the three columns of the row the recordset is positioned on. Its
// recordset is closed here, but the connection stays open for the caller to close.
HostTexts readHostTexts(ado::Connection& connection) {
    const auto rows = connection.Execute("exec " + std::string(kHostProcedure));
    auto text = [&](std::string_view column) {
        return oleaut::fixedLength(oleaut::CStr(rows->Fields(column).Value()), kHostTextWidth);
    };
    HostTexts texts{text(kHostName), text(kHostLogin), text(kHostApplication)};
    rows->Close();
    return texts;
}

// One journal row through the always-empty selection, opened with the class's own
// Open_RST_no_Otkl and saved at once.
void appendJournalRow(
    IOpen_RST& self, const std::string& connString,
    std::initializer_list<std::pair<std::string_view, const std::string&>> fields) {
    auto journal = std::make_shared<ado::Recordset>();
    int32_t count = 0;
    // The selection matches no row, so the recordset opens empty on a second connection of its
    // own, and AddNew only adds.
    self.Open_RST_no_Otkl(journal, connString, kJournalSelection, count);
    journal->AddNew();
    // Each pair names a field and the text it takes; the single row is saved by Update below.
    for (const auto& [name, value] : fields)
        journal->Fields(name).Value(value);
    journal->Update();
    journal->Close();
}

// The caller owns the open connection and must Close it.
std::shared_ptr<ado::Connection> openConnection(const std::string& connString) {
    auto connection = std::make_shared<ado::Connection>();
    connection->ConnectionString(connString);
    connection->Open();
    return connection;
}

}  // namespace

// Host texts come from the connection opened here, while the row itself is written through the one
// Open_RST_no_Otkl opens. The workstation field takes the application text when the Like test
// matches, otherwise ARM.
void Open_RST::LogFileVs_FSB(const std::string& ConnString_Fin, const std::string& msg,
                             const std::string& ARM) {
    const auto connection = openConnection(ConnString_Fin);
    const HostTexts host = readHostTexts(*connection);
    // "*Basic*" as Like compares: case counts, so "BASIC" does not match.
    const std::string& workstation =
        oleaut::Like(host.application, "*Basic*") ? host.application : ARM;
    appendJournalRow(*this, ConnString_Fin,
                     {{kJournalMessage, msg}, {kJournalWorkstation, workstation}});
    connection->Close();
}

// The line is the date text, "  -  ", the 30-character login and then msg, with nothing between
// login and msg.
void Open_RST::LogFileVs(const std::string& ConnString_Fin, std::string& msg) {
    const auto connection = openConnection(ConnString_Fin);
    const HostTexts host = readHostTexts(*connection);
    appendTextLogLine(oleaut::dateText(oleaut::Now()) + "  -  " + host.login + msg);
    connection->Close();
}

void Open_RST::Open_RST_otkl_proc(const oleaut::ObjectRef& Rst, const std::string& ConnString_Fin,
                                  const std::string& Name_proc, int32_t& K_vo) {
    openFromSource(*recordsetOf(Rst, "Open_RST_otkl_proc"), ConnString_Fin, Name_proc,
                   ado::adLockBatchOptimistic, ado::adCmdStoredProc, Detach::Yes, K_vo);
}

// Kept connected with optimistic locking, so edits are saved as the caller moves between rows.
void Open_RST::Open_RST_proc_no_Otkl(const oleaut::ObjectRef& Rst,
                                     const std::string& ConnString_Fin,
                                     const std::string& Name_proc, int32_t& K_vo) {
    openFromSource(*recordsetOf(Rst, "Open_RST_proc_no_Otkl"), ConnString_Fin, Name_proc,
                   ado::adLockOptimistic, ado::adCmdStoredProc, Detach::No, K_vo);
}

// The opening appendJournalRow uses for the journal selection.
void Open_RST::Open_RST_no_Otkl(const oleaut::ObjectRef& Rst, const std::string& ConnString_Fin,
                                const std::string& strSQL, int32_t& K_vo) {
    openFromSource(*recordsetOf(Rst, "Open_RST_no_Otkl"), ConnString_Fin, strSQL,
                   ado::adLockOptimistic, ado::adCmdText, Detach::No, K_vo);
}

void Open_RST::Open_RST_otkl(const oleaut::ObjectRef& Rst, const std::string& ConnString_Fin,
                             const std::string& strSQL, int32_t& K_vo) {
    openFromSource(*recordsetOf(Rst, "Open_RST_otkl"), ConnString_Fin, strSQL,
                   ado::adLockBatchOptimistic, ado::adCmdText, Detach::Yes, K_vo);
}

void Open_RST::Open_RST_otkl_Proc_Prm(const oleaut::ObjectRef& cmd, const oleaut::ObjectRef& Rst,
                                      const std::string&, int32_t& K_vo) {
    commandOf(cmd, "Open_RST_otkl_Proc_Prm");
    openFromCommand(cmd, *recordsetOf(Rst, "Open_RST_otkl_Proc_Prm"), ado::adLockBatchOptimistic,
                    Detach::Yes, K_vo);
}

void Open_RST::Open_RST_Proc_Prm(const oleaut::ObjectRef& cmd, const oleaut::ObjectRef& Rst,
                                 const std::string&, int32_t& K_vo) {
    commandOf(cmd, "Open_RST_Proc_Prm");
    openFromCommand(cmd, *recordsetOf(Rst, "Open_RST_Proc_Prm"), ado::adLockOptimistic, Detach::No,
                    K_vo);
}

void Open_RST::Open_RST_proc(const oleaut::ObjectRef& Rst, const std::string& ConnString_Fin,
                             const std::string& Name_proc, int32_t& K_vo) {
    // Exactly as Open_RST_otkl_proc.
    openFromSource(*recordsetOf(Rst, "Open_RST_proc"), ConnString_Fin, Name_proc,
                   ado::adLockBatchOptimistic, ado::adCmdStoredProc, Detach::Yes, K_vo);
}

// adCmdTable takes Name_tabl as a table name and opens the whole table.
void Open_RST::Open_RST_otkl_tabl(const oleaut::ObjectRef& Rst, const std::string& ConnString_Fin,
                                  const std::string& Name_tabl, int32_t& K_vo) {
    openFromSource(*recordsetOf(Rst, "Open_RST_otkl_tabl"), ConnString_Fin, Name_tabl,
                   ado::adLockBatchOptimistic, ado::adCmdTable, Detach::Yes, K_vo);
}

void Open_RST::Open_RST_tabl(const oleaut::ObjectRef& Rst, const std::string& ConnString_Fin,
                             const std::string& Name_tabl, int32_t& K_vo) {
    openFromSource(*recordsetOf(Rst, "Open_RST_tabl"), ConnString_Fin, Name_tabl,
                   ado::adLockOptimistic, ado::adCmdTable, Detach::No, K_vo);
}

// Reattaches a connection to a recordset from a detached opening and sends every pending change
// with UpdateBatch. It then closes the recordset and empties the caller's reference, so Rst cannot
// be used afterwards.
void Open_RST::Open_RST_otkl_Update(oleaut::ObjectRef& Rst, const std::string& ConnString_Fin) {
    const auto rst = recordsetOf(Rst, "Open_RST_otkl_Update");
    rst->ActiveConnection(oleaut::Variant(ConnString_Fin));
    rst->UpdateBatch(ado::adAffectAll);
    rst->Close();
    Rst.reset();
}

// Unlike LogFileVs_FSB, this reads no host texts and opens no connection of its own. The field
// names are spelled out here, and Users and Parole are filled as well.
void Open_RST::S_Vs_FSB(const std::string& ConnString_Fin, const std::string& msg,
                        const std::string& ARM, const std::string& User, const std::string& Parol) {
    appendJournalRow(*this, ConnString_Fin,
                     {{"Имя_Проц_Форм", msg}, {"Арм", ARM}, {"Users", User}, {"Parole", Parol}});
}

}  // namespace kalvik
