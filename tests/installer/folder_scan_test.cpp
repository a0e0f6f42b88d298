/*
 * Builds one test folder per case under a temporary directory, with files and subfolders named by
 * the case, then checks find_file and count_files against a folder path and a mask. The cases
 * expect the match last by name, case-sensitive masks, skipped hidden entries, folders counted as
 * matches, nothing for a missing folder, and side files counted only when their database file is
 * absent.
 */
#include "installer/form1/folder_scan.hpp"

#include "tests/support/case_names.hpp"
#include "tests/support/temporary_directory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace vendrel {
namespace {

namespace fs = std::filesystem;

struct ScanCase {
    const char* what;
    std::vector<std::string> entries;  // a name ending in "/" is a folder
    std::string folder;                // below the temporary folder, as given to the scans
    const char* mask;
    std::string found;  // below the temporary folder; "" for none
    // Expected result of count_files for the same folder and mask.
    int count;
};

void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.what;
}

class FolderScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(FolderScan, FindsTheLastMatchByNameAndCounts) {
    const ScanCase& c = GetParam();
    testing_support::TemporaryDirectory temporary;
    const fs::path folder = temporary.path() / "scan";
    fs::create_directory(folder);
    for (const std::string& entry : c.entries) {
        // A trailing "/" marks a folder, so "Virsel.d/" loses its last character and becomes the
        // folder "Virsel.d".
        if (entry.ends_with('/')) {
            fs::create_directory(folder / entry.substr(0, entry.size() - 1));
        } else {
            // Each file gets one byte so that none is empty; the unnamed stream closes at the end
            // of this statement.
            std::ofstream(folder / entry) << "x";
        }
    }
    // Joined as text rather than with the path operator so the folder reaches the scans exactly as
    // the case gives it, with or without its trailing slash.
    const std::string dir = temporary.path().string() + "/" + c.folder;
    // An empty found stays empty instead of becoming the temporary path plus "/".
    const std::string expected = c.found.empty() ? "" : temporary.path().string() + "/" + c.found;
    EXPECT_EQ(find_file("", dir, c.mask), expected);
    EXPECT_EQ(count_files(dir, c.mask), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, FolderScan,
    ::testing::Values(
        ScanCase{"mdb and mde", {"Dog.mde", "Dog.mdb"}, "scan/", "*.mdb*", "scan/Dog.mdb", 1},
        ScanCase{"stars at both ends", {"Do", "Dog", "xDogx"}, "scan/", "*Dog*", "scan/xDogx", 2},
        ScanCase{"letter case", {"DOG.mdb", "dog.mdb"}, "scan/", "*Dog*mdb*", "", 0},
        ScanCase{"subfolder", {"Virsel.d/"}, "scan/", "*Virs*", "scan/Virsel.d", 1},
        ScanCase{"hidden", {".Virsel.bak", "Virsel.bak"}, "scan/", "*Virs*", "scan/Virsel.bak", 1},
        ScanCase{"missing folder", {"Virsel.bak"}, "missing/", "*Virs*", "", 0},
        // A side file is its database file's: passed over beside it, listed without it.
        ScanCase{"side files",
                 {"Ras.mdb", "Ras.mdb-journal", "Ras.mdb-shm", "Ras.mdb-wal"},
                 "scan/",
                 "*Ras*mdb*",
                 "scan/Ras.mdb",
                 1},
        ScanCase{"a journal without its file",
                 {"Ras.mdb-journal"},
                 "scan/",
                 "*Ras*mdb*",
                 "scan/Ras.mdb-journal",
                 1},
        ScanCase{"folder without slash", {"Dog.mdb"}, "scan", "*Dog*", "scan/Dog.mdb", 1}),
    kalvik::test::NamedByPrinting{});

}  // namespace
}  // namespace vendrel
