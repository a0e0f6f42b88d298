#include "platform/ado/sqlite_vfs.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ado/errors.hpp"
#include "platform/ado/sqlite_open.hpp"
#include "platform/ado/sqlite_provider.hpp"
#include "platform/files/database_files.hpp"
#include "platform/files/descriptor.hpp"
#include "platform/files/held_folder.hpp"
#include "platform/files/identity.hpp"
#include "platform/files/real_path.hpp"

namespace ado::sqlite {
namespace {

constexpr const char* kVfsName = "ado-guarded";

// The side files SQLite keeps beside a database, and the two of them it deletes.
constexpr const auto& kSideFiles = files::kSideFileSuffixes;
constexpr std::array<std::string_view, 2> kDeletedSideFiles = {"-wal", "-journal"};

// What the VFS of the copy that registered it offers the door of every copy, through pAppData.
struct Shared {
    sqlite3_vfs* base;
    const char* (*refusal)();
    void (*clearRefusal)();
    std::optional<files::FileId> (*servedFile)(const sqlite3_file* file);
    void (*expect)(const std::string& path, const files::FileId& file, bool expected);
};

Shared& sharedOf(sqlite3_vfs* vfs) {
    return *static_cast<Shared*>(vfs->pAppData);
}

sqlite3_vfs* baseOf(sqlite3_vfs* vfs) {
    return sharedOf(vfs).base;
}

// What the VFS refused last on this thread. SQLite calls a VFS on the thread of the call that
// needs the file, so that the call's error reads it there.
thread_local std::optional<std::string> refused;

void refuse(std::string why) {
    refused = std::move(why);
}

const char* refusal() {
    return refused ? refused->c_str() : nullptr;
}

void clearRefusal() {
    refused.reset();
}

std::string quoted(const char* path) {
    return pathInQuotes(path);
}

// The databases the VFS has open, by their file handles, each with the file it is. A handle's file
// methods are the default's with only xClose replaced, to forget the database as it closes.
struct Served {
    std::mutex mutex;
    std::unordered_map<const sqlite3_file*, files::FileId> open;
    // Each of the default's method tables met, with its copy of our own.
    std::vector<std::pair<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>>> methods;
};

Served& served() {
    static Served& instance = *new Served;  // never destroyed: handles may close at exit
    return instance;
}

int closeServed(sqlite3_file* file) {
    const sqlite3_io_methods* original = nullptr;
    {
        Served& s = served();
        std::lock_guard lock(s.mutex);
        s.open.erase(file);
        for (const auto& [base, own] : s.methods) {
            if (own.get() == file->pMethods) original = base;
        }
    }
    file->pMethods = original;
    return original->xClose(file);
}

std::optional<files::FileId> servedFile(const sqlite3_file* file) {
    Served& s = served();
    std::lock_guard lock(s.mutex);
    const auto found = s.open.find(file);
    if (found == s.open.end()) return std::nullopt;
    return found->second;
}

void serve(sqlite3_file* file, const files::FileId& id) {
    if (!file->pMethods) return;
    Served& s = served();
    std::lock_guard lock(s.mutex);
    auto found = std::find_if(s.methods.begin(), s.methods.end(),
                              [&](const auto& pair) { return pair.first == file->pMethods; });
    if (found == s.methods.end()) {
        auto own = std::make_unique<sqlite3_io_methods>(*file->pMethods);
        own->xClose = closeServed;
        s.methods.emplace_back(file->pMethods, std::move(own));
        found = std::prev(s.methods.end());
    }
    file->pMethods = found->second.get();
    s.open[file] = id;
}

// The file a database opened is, told by the descriptor the default VFS opened, never by its path
// afterwards. The default reaches the system through a table of calls that a VFS may replace: while
// it opens a database on this thread, its fstat calls are watched, and the last one, which looks
// at the descriptor it has just opened (or taken again from a connection closed meanwhile) to
// share its locks with the other connections to that file, tells the file.
using Fstat = int (*)(int, struct stat*);
Fstat systemFstat = nullptr;
thread_local std::optional<files::FileId>* watched = nullptr;

int watchingFstat(int descriptor, struct stat* found) {
    const int rc = systemFstat(descriptor, found);
    if (rc == 0 && watched) *watched = files::FileId{found->st_dev, found->st_ino};
    return rc;
}

void watchDescriptors(sqlite3_vfs* base) {
    if (base->iVersion < 3 || !base->xGetSystemCall || !base->xSetSystemCall) return;
    const auto found = reinterpret_cast<Fstat>(base->xGetSystemCall(base, "fstat"));
    if (!found || found == watchingFstat) return;
    systemFstat = found;
    if (base->xSetSystemCall(base, "fstat", reinterpret_cast<sqlite3_syscall_ptr>(watchingFstat)) !=
        SQLITE_OK) {
        systemFstat = nullptr;
    }
}

// Opens a database through the default VFS: SQLite's result, with the file opened where it is
// told.
int openWatched(sqlite3_vfs* base, const char* name, sqlite3_file* file, int flags, int* outFlags,
                std::optional<files::FileId>& opened) {
    watched = systemFstat ? &opened : nullptr;
    const int rc = base->xOpen(base, name, file, flags, outFlags);
    watched = nullptr;
    return rc;
}

// The files that connections at a path are to open, while a holder of the file expects them
// there: by the path as the caller spells it, made absolute, each registration counted once.
struct Expected {
    std::mutex mutex;
    std::multimap<std::string, files::FileId> files;
    std::atomic<bool> any = false;
};

Expected& expected() {
    static Expected& instance = *new Expected;  // never destroyed: holds may end at exit
    return instance;
}

std::string expectedKey(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

void expect(const std::string& path, const files::FileId& file, bool expecting) {
    Expected& e = expected();
    std::lock_guard lock(e.mutex);
    const std::string key = expectedKey(path);
    if (expecting) {
        e.files.emplace(key, file);
    } else {
        auto [begin, end] = e.files.equal_range(key);
        const auto found =
            std::find_if(begin, end, [&](const auto& entry) { return entry.second == file; });
        if (found != end) e.files.erase(found);
    }
    e.any = !e.files.empty();
}

// What the next database opened on this thread must be: SQLite asks for a database's full path
// just before it opens it, so that the path as the caller spelt it is looked up there and the
// files expected kept for the opening of that full path.
struct Pending {
    std::string fullPath;
    std::vector<files::FileId> files;
};
thread_local std::optional<Pending> pending;

void noteExpected(const char* path, const char* fullPath) {
    pending.reset();
    Expected& e = expected();
    if (!e.any) return;
    std::lock_guard lock(e.mutex);
    auto [begin, end] = e.files.equal_range(expectedKey(path));
    if (begin == end) return;
    pending.emplace(Pending{fullPath, {}});
    for (auto at = begin; at != end; ++at)
        pending->files.push_back(at->second);
}

// The files expected of a database opened at its full path; nothing when any may be.
std::optional<std::vector<files::FileId>> takeExpected(const char* fullPath) {
    std::optional<Pending> taken = std::exchange(pending, std::nullopt);
    if (!taken || taken->fullPath != fullPath) return std::nullopt;
    return std::move(taken->files);
}

// Whether a name is a side file SQLite may delete of a database the VFS has open.
bool isServedSideFile(std::string_view name) {
    for (std::string_view suffix : kDeletedSideFiles) {
        if (!name.ends_with(suffix)) continue;
        const std::optional<files::FileId> database =
            files::idAt(std::string(name.substr(0, name.size() - suffix.size())));
        if (!database) return false;
        Served& s = served();
        std::lock_guard lock(s.mutex);
        return std::any_of(s.open.begin(), s.open.end(),
                           [&](const auto& pair) { return pair.second == *database; });
    }
    return false;
}

// The end of a journal: a super-journal record is the super-journal's name, its length and
// checksum (4 bytes each, big-endian) and the journal's magic.
constexpr std::array<unsigned char, 8> kJournalMagic = {0xd9, 0xd5, 0x05, 0xf9,
                                                        0x20, 0xa1, 0x63, 0xd7};
constexpr int kRecordTail = 16;

// Whether the last 16 bytes of a journal of size bytes end a super-journal record, as SQLite reads
// one: the magic, and a length that is not 0, fits in the journal and in a path.
bool endsSuperJournalRecord(const std::array<unsigned char, kRecordTail>& tail, int64_t size,
                            int maxPath) {
    if (!std::equal(kJournalMagic.begin(), kJournalMagic.end(), tail.begin() + 8)) return false;
    const uint32_t length =
        uint32_t{tail[0]} << 24 | uint32_t{tail[1]} << 16 | uint32_t{tail[2]} << 8 | tail[3];
    return length != 0 && length <= static_cast<uint64_t>(size - kRecordTail) &&
           length < static_cast<uint64_t>(maxPath) + 1;
}

bool recordsSuperJournal(sqlite3_file* journal, int maxPath) {
    sqlite3_int64 size = 0;
    if (journal->pMethods->xFileSize(journal, &size) != SQLITE_OK || size < kRecordTail) {
        return false;
    }
    std::array<unsigned char, kRecordTail> tail{};
    return journal->pMethods->xRead(journal, tail.data(), kRecordTail, size - kRecordTail) ==
               SQLITE_OK &&
           endsSuperJournalRecord(tail, size, maxPath);
}

// The same of a journal at a path, read without SQLite; false when there is none.
bool recordsSuperJournal(const std::string& journal, int maxPath) {
    const files::Descriptor file(
        ::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat found {};
    if (!file || ::fstat(file.get(), &found) != 0 || !S_ISREG(found.st_mode) ||
        found.st_size < kRecordTail) {
        return false;
    }
    std::array<unsigned char, kRecordTail> tail{};
    return ::pread(file.get(), tail.data(), kRecordTail, found.st_size - kRecordTail) ==
               kRecordTail &&
           endsSuperJournalRecord(tail, found.st_size, maxPath);
}

void refuseSuperJournal(const std::string& journal) {
    refuse(quoted(journal.c_str()) +
           " names another database's journal (a super-journal), which no database of this system "
           "makes; delete it");
}

// Refuses a side file that is anything but a regular file of one name: SQLite would write into,
// follow, wait on or delete another's file there. Whether it may be one.
bool isPlainSideFile(const std::string& side) {
    const std::optional<std::string> why =
        files::whyNoSideFile(files::lookAt(side, files::Links::NoFollow));
    if (!why) return true;
    refuse(quoted(side.c_str()) + " " + *why + ", " + std::string(files::kNotASideFile));
    return false;
}

// Why SQLite cannot take a path (its full path, or a side file's, too long), for the refusal.
std::string whyNoFullPath(const char* path) {
    const size_t longest = longestSqlitePath();
    const std::string limit = "longer than the " + std::to_string(longest) + " bytes SQLite takes";
    std::error_code ec;
    if (std::filesystem::absolute(path, ec).native().size() > longest) {
        return quoted(path) + ": the path is " + limit;
    }
    const std::optional<std::filesystem::path> real = files::realPath(path);
    if (real && real->native().size() > longest) {
        return quoted(path) + ": the path, its links followed, is " + limit;
    }
    return quoted(path) + ": SQLite cannot make its full path (its links go round, or a folder " +
           "on the way cannot be looked at)";
}

// Before a database is opened: its file is a regular one (or absent, where it is to be made), its
// side files are plain files or absent, and its journal names no super-journal.
bool mayOpenDatabase(const char* name, files::Missing missing, int maxPath) {
    if (const std::optional<std::string> why =
            files::whyNoDatabaseFile(files::lookAt(name, files::Links::Follow), missing)) {
        refuse(quoted(name) + " " + *why + ", " + std::string(files::kNotADatabaseFile));
        return false;
    }
    for (std::string_view suffix : kSideFiles) {
        if (!isPlainSideFile(name + std::string(suffix))) return false;
    }
    const std::string journal = name + std::string("-journal");
    if (recordsSuperJournal(journal, maxPath)) {
        refuseSuperJournal(journal);
        return false;
    }
    return true;
}

int xOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    if (flags & SQLITE_OPEN_SUPER_JOURNAL) {
        refuse("SQLite was to open " + (name ? quoted(name) : std::string("a file")) +
               " as a super-journal, which no database of this system makes");
        return SQLITE_CANTOPEN;
    }
    const files::Missing missing =
        flags & SQLITE_OPEN_CREATE ? files::Missing::Allowed : files::Missing::Refused;
    if (name && (flags & SQLITE_OPEN_MAIN_DB) && !mayOpenDatabase(name, missing, vfs->mxPathname)) {
        return SQLITE_CANTOPEN;
    }
    if (name && (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) && !isPlainSideFile(name)) {
        return SQLITE_CANTOPEN;
    }
    sqlite3_vfs* base = baseOf(vfs);
    const bool database = name && (flags & SQLITE_OPEN_MAIN_DB);
    const std::optional<std::vector<files::FileId>> expectedFiles =
        database ? takeExpected(name) : std::nullopt;
    std::optional<files::FileId> opened;
    const int rc = database ? openWatched(base, name, file, flags, outFlags, opened)
                            : base->xOpen(base, name, file, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    if ((flags & SQLITE_OPEN_MAIN_JOURNAL) && recordsSuperJournal(file, vfs->mxPathname)) {
        file->pMethods->xClose(file);
        file->pMethods = nullptr;
        refuseSuperJournal(name);
        return SQLITE_CANTOPEN;
    }
    if (!database) return SQLITE_OK;
    if (!opened) opened = files::idAt(name);
    std::optional<std::string> why;
    if (expectedFiles && !opened) {
        why = " cannot be looked at";
    } else if (expectedFiles && std::find(expectedFiles->begin(), expectedFiles->end(), *opened) ==
                                    expectedFiles->end()) {
        why = " is no longer the database this program works on: another file was put at its name";
    }
    if (why) {
        file->pMethods->xClose(file);
        file->pMethods = nullptr;
        refuse(quoted(name) + *why);
        return SQLITE_CANTOPEN;
    }
    if (opened) serve(file, *opened);
    return SQLITE_OK;
}

int xDelete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    if (!isServedSideFile(name)) return SQLITE_IOERR_DELETE;
    sqlite3_vfs* base = baseOf(vfs);
    return base->xDelete(base, name, syncFolder);
}

// A database's full path leaves room for its journal's suffix within SQLite's longest path: a
// longer one SQLite refuses without a reason, so that the refusal names it here.
int xFullPathname(sqlite3_vfs* vfs, const char* path, int size, char* out) {
    struct stat found {};
    int rc = SQLITE_OK;
    if (files::reachesThroughHold(path) &&
        !(::lstat(path, &found) == 0 && S_ISLNK(found.st_mode))) {
        const size_t length = std::strlen(path);
        if (length + 1 > static_cast<size_t>(size)) {
            refuse(whyNoFullPath(path));
            return SQLITE_CANTOPEN;
        }
        std::memcpy(out, path, length + 1);
    } else {
        sqlite3_vfs* base = baseOf(vfs);
        rc = base->xFullPathname(base, path, size, out);
        if (rc != SQLITE_OK && rc != SQLITE_OK_SYMLINK) {
            refuse(whyNoFullPath(path));
            return rc;
        }
    }
    if (std::strlen(out) > longestSqlitePath()) {
        refuse(whyNoFullPath(path));
        return SQLITE_CANTOPEN;
    }
    noteExpected(path, out);
    return rc;
}

sqlite3_vfs* registerVfs() {
    if (sqlite3_vfs* found = sqlite3_vfs_find(kVfsName)) return found;
    sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
    // A copy of the default: the methods not replaced here read neither the VFS nor its pAppData,
    // and the replaced ones pass the default itself to the default's.
    static Shared shared{base, refusal, clearRefusal, servedFile, expect};
    watchDescriptors(base);
    static sqlite3_vfs own = *base;
    own.pNext = nullptr;
    own.zName = kVfsName;
    own.pAppData = &shared;
    own.xOpen = xOpen;
    own.xDelete = xDelete;
    own.xFullPathname = xFullPathname;
    sqlite3_vfs_register(&own, 0);
    return &own;
}

}  // namespace

sqlite3_vfs* guardedVfs() {
    static sqlite3_vfs* const vfs = registerVfs();
    return vfs;
}

std::optional<std::string> whyCannotOpen(const std::filesystem::path& path,
                                         files::Missing missing) {
    sqlite3_vfs* vfs = guardedVfs();
    std::vector<char> full(static_cast<size_t>(vfs->mxPathname) + 1);
    const std::optional<std::string> earlier = refused;
    clearRefusal();
    const int rc = xFullPathname(vfs, path.c_str(), vfs->mxPathname + 1, full.data());
    const bool may = (rc == SQLITE_OK || rc == SQLITE_OK_SYMLINK) &&
                     mayOpenDatabase(full.data(), missing, vfs->mxPathname);
    std::optional<std::string> why;
    if (!may) why = refused.value_or(quoted(path.c_str()) + ": SQLite cannot open it");
    refused = earlier;
    return why;
}

const char* vfsRefusal(sqlite3_vfs* vfs) {
    return sharedOf(vfs).refusal();
}

void clearVfsRefusal(sqlite3_vfs* vfs) {
    sharedOf(vfs).clearRefusal();
}

std::optional<files::FileId> vfsServedFile(sqlite3_vfs* vfs, const sqlite3_file* file) {
    return sharedOf(vfs).servedFile(file);
}

void vfsExpect(sqlite3_vfs* vfs, const std::string& path, const files::FileId& file,
               bool expected) {
    sharedOf(vfs).expect(path, file, expected);
}

}  // namespace ado::sqlite
