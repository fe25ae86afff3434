#pragma once
// File-system helpers for everything the game writes or reads in its data folders. Every write goes
// through atomicWrite, and every file name built from stored or downloaded text is checked with
// isSafeFileName before it is joined to a folder.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng::files {

inline constexpr std::size_t kDefaultMaxReadBytes = std::size_t{256} * 1024 * 1024;

// Replaces `path` with `bytes` so that a crash or power loss at any moment leaves either the old file
// or the new one, never a mix: the bytes go to a uniquely named temporary in the same folder, which is
// flushed to disk, renamed over the target, and the folder itself is flushed so the rename is durable.
// The parent folder must exist. On failure the temporary is removed, an error naming the path and the
// system's reason is logged, and false is returned; when only the final folder flush fails the new
// contents are already in place but not yet durable, which is still reported as a failure.
// Temporaries orphaned by a crash are named ".<target name>.tmp-<pid>-<n>" and are never read back.
bool atomicWrite(const std::filesystem::path& path, std::string_view bytes);

// The whole file as raw bytes. Fails (nullopt) when it cannot be opened or read, or when it holds more
// than `maxBytes`; every failure except a missing file logs a warning naming the path.
std::optional<std::string> readAll(const std::filesystem::path& path,
                                   std::size_t maxBytes = kDefaultMaxReadBytes);

// True for a single path component that is safe to join to a folder: not empty, not "." or "..", no
// '/', '\\' or NUL, no ".." anywhere, at most 255 bytes.
bool isSafeFileName(std::string_view name);

// Keeps a file the game cannot read out of the way of the next write, for inspection: renames it to
// "<name>.corrupt-<YYYYmmdd-HHMMSS>[-n]" in the same folder (never replacing an earlier copy) and
// returns the new path. nullopt when it cannot be renamed; the caller must then not write over it.
// Logs nothing: the caller knows why the file is unreadable and says so once.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path, std::string* why = nullptr);

// Removes the temporaries that atomicWrite leaves when the process dies mid-write (".<name>.tmp-
// <pid>-<n>") from `folder` and its direct subfolders, except those of a process that is still
// running (another copy of the game may be writing). Meant for start-up, before anything is written.
// Returns how many were removed; failures are logged.
int removeOrphanedTemporaries(const std::filesystem::path& folder);

// True when nothing exists at `path` afterwards (including when nothing was there). File-system errors
// are logged, never thrown.
bool removeFile(const std::filesystem::path& path);

// False when the path does not exist or cannot be examined.
bool exists(const std::filesystem::path& path);

// Creates the folder and its missing parents. True when it is a folder afterwards; logs an error
// otherwise.
bool ensureDirectory(const std::filesystem::path& path);

}  // namespace eng::files
