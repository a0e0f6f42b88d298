#pragma once
// The scratch file into which a workstation file is compacted in place, beside it. The file keeps
// a record of the scratch's name (its property CompactionScratch) from before the scratch is made
// until the compaction is over, and a compacted copy never carries the record. A compaction killed
// midway leaves the record in the file with the scratch (and the scratch's journal) beside it; the
// next compaction of the file removes what the record names, so that nothing in the folder is
// ever taken for a scratch by its name alone.

#include <filesystem>
#include <string>

namespace dao {

// The property of a workstation file that holds the record.
inline constexpr const char* kScratchRecord = "CompactionScratch";

// Removes the scratch the file's record names, with its side files, then the record; nothing when
// the file keeps none. Fails as opening the file does (missing 3024, no workstation file 3343).
void removeLeftScratch(const std::filesystem::path& file);

// Records a file name in the file's folder as the scratch of its compaction, before the scratch
// is made.
void recordScratch(const std::filesystem::path& file, const std::string& name);

// Removes the record once the scratch is gone (a compaction that failed). Whether it is gone: a
// record that cannot be removed stays for the next compaction.
[[nodiscard]] bool forgetScratch(const std::filesystem::path& file) noexcept;

}  // namespace dao
