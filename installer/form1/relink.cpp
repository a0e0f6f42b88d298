// Relinking the workstation files. The server's list of a file is read before the file changes, so
// that a file whose list cannot be read stays linked as it was; after that each failing step or
// row shows its box and the relinking goes on. The .mdb set of the folder is used when it holds
// one, else the .mde set; with several files for one workstation the last by name is taken. The
// final box counts the files relinked whole, and tells how many were not.

#include "installer/form1/relink.hpp"

#include "installer/form1/compile_mde.hpp"
#include "installer/form1/folder_scan.hpp"
#include "installer/form1/installer_box.hpp"
#include "installer/form1/installer_texts.hpp"
#include "installer/form1/paths.hpp"
#include "platform/ado/recordset.hpp"
#include "platform/dao/engine.hpp"
#include "platform/oleaut/error.hpp"
#include "platform/oleaut/text.hpp"
#include "platform/ui/message_box.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vendrel {
namespace {

using namespace relinking;

// One row of the server's list: the link to make and its key columns (trimmed, Nulls left out;
// none when the first is Null).
struct LinkRow {
    std::string name;
    std::string source;
    std::vector<std::string> keys;
};

void showFailure(const std::exception& failure) {
    ui::messageBox({.text = failureText(failure), .title = kFailureTitle});
}

// Clears both progress lines when the file is done, however that ends; runs the file's steps.
class ProgressLines {
  public:
    ProgressLines(const RelinkProgress& progress, const std::string& file) : progress_(progress) {
        progress_.fileLine.setCaption(file);
        progress_.redraw();
    }
    ~ProgressLines() {
        progress_.tableLine.setCaption("");
        progress_.fileLine.setCaption("");
        progress_.redraw();
    }
    ProgressLines(const ProgressLines&) = delete;
    ProgressLines& operator=(const ProgressLines&) = delete;

    void show(const std::string& line) {
        progress_.tableLine.setCaption(line);
        progress_.redraw();
    }

    // Runs a step of the file or the server while the window waits for it (it touches neither the
    // window nor its labels); a failure shows its box. Tells whether the step succeeded.
    bool step(const std::function<void()>& action) {
        try {
            if (progress_.wait) {
                progress_.wait(action);
            } else {
                action();
            }
            return true;
        } catch (const std::exception& failure) {
            showFailure(failure);
            failed_ = true;
            return false;
        }
    }

    // Whether a step of the file failed.
    [[nodiscard]] bool failed() const { return failed_; }

  private:
    const RelinkProgress& progress_;
    bool failed_ = false;
};

std::string textOf(ado::Recordset& rows, const char* column) {
    return oleaut::CStr(rows.Fields(column).Value());
}

// The key columns of a row: none under a Null first one, else every one not Null, trimmed.
std::vector<std::string> keysOf(ado::Recordset& rows) {
    std::vector<std::string> keys;
    if (rows.Fields(kKeyColumns[0]).Value().isNull()) return keys;
    for (const char* column : kKeyColumns) {
        const oleaut::Variant value = rows.Fields(column).Value();
        if (!value.isNull()) keys.push_back(oleaut::Trim(oleaut::CStr(value)));
    }
    return keys;
}

// Server: stamps the installation into every row of the list, then reads the workstation's rows
// in the server's order.
std::vector<LinkRow> readServerList(ado::Connection& server, const std::string& code,
                                    const Installation& installation) {
    server.Execute(stampWorkstationTables(installation.server, installation.database), nullptr,
                   ado::adOptionUnspecified);
    const std::shared_ptr<ado::Recordset> rows =
        server.Execute(workstationTables(code), nullptr, ado::adOptionUnspecified);
    std::vector<LinkRow> list;
    if (rows->State() != ado::adStateOpen) return list;
    for (; !rows->EndOfFile(); rows->MoveNext()) {
        list.push_back({textOf(*rows, kLinkName), textOf(*rows, kSourceName), keysOf(*rows)});
    }
    rows->Close();
    return list;
}

// File: drops every ODBC link, from the names taken before the first drop.
void dropOldLinks(dao::Database& file, const std::string& fileName, ProgressLines& lines) {
    std::vector<std::string> links;
    lines.step([&] {
        dao::TableDefList& defs = file.TableDefs();
        for (int32_t i = 0; i < defs.Count(); ++i) {
            const std::shared_ptr<dao::TableDef> def = defs.Item(i);
            if (def->Attributes & dao::dbAttachedODBC) links.push_back(def->Name);
        }
    });
    for (const std::string& link : links) {
        lines.step([&] { file.Execute(dropTable(link)); });
        lines.show(droppingLabel(fileName, link));
    }
}

// File: tbl_str_conn holds exactly the installation's row.
void rewriteConnectionRow(dao::Database& file, const Installation& installation,
                          ProgressLines& lines) {
    lines.step([&] { file.Execute(kDeleteConnectionRow); });
    lines.step(
        [&] { file.Execute(insertConnectionRow(installation.server, installation.database)); });
}

// File: one link per row, with its primary index where the row names keys; a failing row shows
// its box and leaves that table unlinked or without its index.
void linkListedTables(dao::Database& file, const std::vector<LinkRow>& list,
                      const Installation& installation, ProgressLines& lines) {
    const std::string connect = linkConnect(installation.server, installation.database);
    const int n = static_cast<int>(list.size());
    for (int k = 1; k <= n; ++k) {
        const LinkRow& row = list[k - 1];
        lines.show(linkingLabel(k, n, row.name));
        lines.step([&] {
            const std::shared_ptr<dao::TableDef> def = file.CreateTableDef(row.name);
            def->Connect = connect;
            def->SourceTableName = row.source;
            file.TableDefs().Append(def);
            if (!row.keys.empty()) file.Execute(createPrimaryIndex(row.name, row.keys));
        });
    }
}

enum class FileSet { Mdb, Mde };

// The workstation files found: those relinked whole, and the others.
struct Tally {
    int whole = 0;
    int failed = 0;
};

// Relinks and compacts each workstation's file of the set, and builds its .mde from an .mdb. A file
// counts as relinked when its links, its connection row and its compaction are all done; a
// compaction that fails leaves the relinked file as it was, only not compacted.
Tally relinkSet(FileSet set, const std::string& folder, ado::Connection& server,
                const Installation& installation, const RelinkProgress& progress) {
    Tally tally;
    for (const Workstation& workstation : kWorkstations) {
        const std::string path =
            find_file("", folder, set == FileSet::Mdb ? workstation.mdbMask : workstation.mdeMask);
        if (path.empty()) continue;
        const Relinked relinked =
            RelinkMdbTables(path, workstation.code, server, installation, progress);
        if (relinked == Relinked::None) {
            ++tally.failed;
            continue;
        }
        const bool compacted = compare_mdb(path, false).isEmpty();
        if (set == FileSet::Mdb) CreateMDE(path);
        ++(relinked == Relinked::Whole && compacted ? tally.whole : tally.failed);
    }
    return tally;
}

}  // namespace

Relinked RelinkMdbTables(const std::string& path, const std::string& code, ado::Connection& server,
                         const Installation& installation, const RelinkProgress& progress) {
    const std::string fileName = fileNameOf(path);
    ProgressLines lines(progress, fileName);
    std::shared_ptr<dao::Database> file;
    if (!lines.step([&] { file = dao::dbEngine().OpenDatabase(path); })) return Relinked::None;
    std::vector<LinkRow> list;
    if (!lines.step([&] { list = readServerList(server, code, installation); })) {
        file->Close();
        return Relinked::None;
    }
    if (list.empty()) {
        showBox(kEmptyList);
        file->Close();
        return Relinked::None;
    }
    dropOldLinks(*file, fileName, lines);
    rewriteConnectionRow(*file, installation, lines);
    linkListedTables(*file, list, installation, lines);
    file->Close();
    return lines.failed() ? Relinked::InPart : Relinked::Whole;
}

int relinkWorkstations(const std::string& folder, ado::Connection& server,
                       const Installation& installation, const RelinkProgress& progress) {
    Tally tally;
    if (count_files(folder, kAnyMdb) > 0) {
        tally = relinkSet(FileSet::Mdb, folder, server, installation, progress);
    } else if (count_files(folder, kAnyMde) > 0) {
        tally = relinkSet(FileSet::Mde, folder, server, installation, progress);
    } else {
        showBox(kNoWorkstationFiles);
        return 0;
    }
    showBox(relinkedMessage(tally.whole, tally.failed));
    return tally.whole;
}

}  // namespace vendrel
