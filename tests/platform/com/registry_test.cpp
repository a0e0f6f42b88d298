/*
 * Tests for com::Registry and the lookups built on it. They check how the registry file's location
 * follows environment variables, that entries survive a save and load, and that removing a key
 * drops exactly its subtree. They also check that bad files fail with kPathFileAccessError, that
 * concurrent saves leave one whole file, and how a bare or qualified name resolves to an entry.
 * Each test works on its own in-memory Registry or its own TemporaryDirectory, so no state passes
 * between tests.
 */
#include "platform/com/registry.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "host/library_file.hpp"
#include "platform/oleaut/error.hpp"
#include "tests/support/error_number.hpp"
#include "tests/support/temporary_directory.hpp"
#include "tests/support/within_deadline.hpp"

namespace {

using testing_support::ScopedEnvironment;
using testing_support::TemporaryDirectory;

// The cases show the order of precedence: KALVIK_REGISTRY, then XDG_CONFIG_HOME/kalvik/registry,
// then HOME/.config/kalvik/registry. An empty value is passed over like an unset one, so registry
// "" with xdg "/x" gives "/x/kalvik/registry".
TEST(Registry, FileLocationFromTheEnvironment) {
    struct Case {
        std::optional<std::string> registry, xdg, home;
        const char* expected;
    };
    const Case cases[] = {
        {"/r/file", "/x", "/h", "/r/file"},
        {std::nullopt, "/x", "/h", "/x/kalvik/registry"},
        {"", "/x", "/h", "/x/kalvik/registry"},
        {std::nullopt, std::nullopt, "/h", "/h/.config/kalvik/registry"},
        {std::nullopt, "", "/h", "/h/.config/kalvik/registry"},
    };
    for (const Case& c : cases) {
        ScopedEnvironment registry("KALVIK_REGISTRY", c.registry);
        ScopedEnvironment xdg("XDG_CONFIG_HOME", c.xdg);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(com::registryPath(), c.expected);
    }
}

TEST(Registry, KeepsEntriesThroughTheFile) {
    TemporaryDirectory folder;
    // The folder "sub" does not exist yet: loading the missing file gives no entries, and the
    // later save still succeeds and is read back.
    const auto file = folder.path() / "sub" / "registry";
    EXPECT_TRUE(com::Registry::load(file).entries().empty());
    com::Registry registry;
    registry.set("A\\CLSID", "{1}");
    // The '=' and the trailing blank check that a value is stored verbatim, not cut at the
    // separator or trimmed.
    registry.set("A", "value with = sign and blanks ");
    registry.set("CLSID\\{1}\\InprocServer32", "/path with blanks/lib.so");
    registry.save(file);
    const com::Registry read = com::Registry::load(file);
    EXPECT_EQ(read.entries(), registry.entries());
    EXPECT_EQ(read.value("A"), "value with = sign and blanks ");
    EXPECT_EQ(read.value("B"), std::nullopt);
}

TEST(Registry, RemovesAKeyWithEverythingBelowItOnly) {
    com::Registry registry;
    for (const char* key : {"CLSID\\{1}", "CLSID\\{1}\\InprocServer32", "CLSID\\{1}\\A\\B",
                            "CLSID\\{1}X", "CLSID\\{2}", "Other"})
        registry.set(key, "v");
    // "CLSID\\{1}X" begins with the removed key's text but is not below it, so it must stay;
    // removing an absent key then leaves all three remaining entries.
    registry.removeTree("CLSID\\{1}");
    std::vector<std::string> left;
    for (const auto& entry : registry.entries())
        left.push_back(entry.first);
    EXPECT_EQ(left, (std::vector<std::string>{"CLSID\\{1}X", "CLSID\\{2}", "Other"}));
    registry.removeTree("Absent");
    EXPECT_EQ(registry.entries().size(), 3u);
}

TEST(Registry, MalformedLineFails) {
    TemporaryDirectory folder;
    const auto file = folder.path() / "registry";
    // One line with no separator among otherwise valid lines makes the whole load fail.
    std::ofstream(file) << "# comment\n\nA = 1\nno separator here\n";
    EXPECT_EQ(kalvik::test::errorNumberOf([&] { com::Registry::load(file); }),
              oleaut::kPathFileAccessError);
}

// Anything but a regular file is refused saying what it is; a FIFO, which would keep the reader
// waiting for a writer, at once.
TEST(Registry, AFolderOrAFifoIsNoRegistry) {
    TemporaryDirectory folder;
    const auto fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::filesystem::path file;
        const char* what;
    } cases[] = {
        {folder.path(), "is a folder, not a file"},
        {fifo, "is a FIFO (named pipe), not a file"},
    };
    for (const auto& c : cases) {
        // This marker stays if the load returns without throwing, so the check for the expected
        // reason below then fails.
        std::string why = "(it was read)";
        EXPECT_TRUE(testing_support::endsWithin(
            [&] {
                try {
                    com::Registry::load(c.file);
                } catch (const oleaut::Error& e) {
                    EXPECT_EQ(e.number(), oleaut::kPathFileAccessError);
                    why = e.description();
                }
            },
            fifo, std::chrono::seconds(60)));
        EXPECT_NE(why.find(c.what), std::string::npos) << why;
    }
}

TEST(Registry, AnAmbiguousBareNameSaysSo) {
    com::Registry registry;
    registry.set("Kalvik_dll.Potr\\CLSID", "{2}");
    registry.set("Other.Potr\\CLSID", "{3}");
    try {
        // "Potr" is defined by two libraries, so creating it must throw, and the message must list
        // both qualified names.
        host::createObject(registry, "Potr");
        ADD_FAILURE() << "an ambiguous name created an object";
    } catch (const oleaut::Error& e) {
        EXPECT_NE(
            e.description().find("Potr is ambiguous: it may mean Kalvik_dll.Potr, Other.Potr"),
            std::string::npos)
            << e.description();
    }
}

TEST(Registry, WritersAtOnceEachReplaceTheWholeFile) {
    TemporaryDirectory folder;
    const auto file = folder.path() / "registry";
    constexpr int kWriters = 8;
    std::vector<std::thread> writers;
    std::atomic<int> failures{0};
    for (int w = 0; w < kWriters; ++w) {
        // Each writer saves its own one-entry registry 20 times. Afterwards the file must still
        // parse with some Writer value and be the folder's only entry, so saves must never leave a
        // torn mix or a temporary file.
        writers.emplace_back([&, w] {
            com::Registry registry;
            registry.set("Writer", std::to_string(w));
            try {
                for (int i = 0; i < 20; ++i)
                    registry.save(file);
            } catch (const oleaut::Error&) {
                ++failures;
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(com::Registry::load(file).value("Writer").has_value());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left behind
}

TEST(Registry, ClassIdentifierOfABareOrQualifiedName) {
    com::Registry registry;
    registry.set("Kalvik_dll.Ras_Vrem\\CLSID", "{1}");
    registry.set("Kalvik_dll.Ras_Vrem", "Ras_Vrem");
    registry.set("Kalvik_dll.Potr\\CLSID", "{2}");
    registry.set("Other.Potr\\CLSID", "{3}");
    registry.set("CLSID\\{9}\\CLSID", "{9}");
    struct Case {
        const char* name;
        std::optional<std::string> expected;
    };
    // Lookups are case-insensitive and return the stored spelling: "kalvik_dll.ras_vrem" gives
    // "Kalvik_dll.Ras_Vrem". A bare name must match the whole part after the dot, so "Vrem" finds
    // nothing. A qualified name with no CLSID entry, like "Kalvik_dll.Nothing", also finds
    // nothing.
    const Case cases[] = {
        {"Kalvik_dll.Ras_Vrem", "Kalvik_dll.Ras_Vrem"},
        {"kalvik_dll.ras_vrem", "Kalvik_dll.Ras_Vrem"},
        {"Ras_Vrem", "Kalvik_dll.Ras_Vrem"},
        {"Vrem", std::nullopt},
        {"Potr", std::nullopt},  // two libraries have one: the name is ambiguous
        {"Other.Potr", "Other.Potr"},
        {"Kalvik_dll.Nothing", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(com::findClassIdentifier(registry, c.name), c.expected) << c.name;
}

}  // namespace
