#pragma once

// The game's file work in one place: files written whole or not at all, files
// read up to a limit, files held under a lock, and what was written put on the
// disk itself. The save file and the recovery journal both go through here;
// nothing else in the core calls the system's file functions.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hibari {

// Writes `bytes` to `target` atomically: a temporary file in the same folder,
// flushed to disk, then renamed over the target. On failure the target is as
// it was and no temporary file is left. A symbolic link is followed, so the
// file it names is replaced and the link kept. Only a regular file is replaced.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Reads a regular file of at most `maxBytes`; nothing otherwise. Never blocks
// on a pipe, never reads a device or a folder, never reads more than
// maxBytes + 1 bytes.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// A write past the process's file-size limit then fails with EFBIG, so a save
// shows the closing-error message instead of the signal ending the program.
// Programs that save call it once at start.
void ignoreFileSizeSignal();

// Creates `folder` (and any missing parents) readable by the player only.
// False, with the reason, when it cannot be made, is not a folder, belongs to
// another user, or is open to others and cannot be made private again.
bool makePrivateFolder(const std::filesystem::path& folder, std::string* error);

// Puts a rename or a new file in `folder` on the disk.
void syncFolder(const std::filesystem::path& folder);

// Flushes `f` and puts its data on the disk; false when either failed.
bool syncToDisk(std::FILE* f);

// Errors of the machine, not of a file (no file handles, no memory): a file
// met with one is no worse than before and is to be tried again later.
bool isMachineShortage(int error);

// A file held open under an exclusive lock (flock): no other program can lock
// it until it is closed, which happens when this goes (or the stream it was
// handed to is closed).
class LockedFile {
 public:
  enum class Mode {
    Read,     // an existing file, for reading
    Replace,  // created (for the player only) or emptied, for writing
  };
  // Opens and locks `path` without waiting; a symbolic link is not followed.
  // None when another program holds the lock or the file cannot be opened;
  // then `machineError` (if given) says why when the machine was short
  // (isMachineShortage).
  static std::optional<LockedFile> open(const std::filesystem::path& path, Mode mode,
                                        std::string* machineError = nullptr);
  ~LockedFile();
  LockedFile(LockedFile&& other) noexcept;
  LockedFile& operator=(LockedFile&& other) noexcept;

  // The file as a stdio stream for writing, which takes it and its lock over
  // (fclose ends both). Null when there is no memory for one; the file then
  // stays here.
  std::FILE* intoWriteStream();
  // The same as a stream for reading.
  std::unique_ptr<std::istream> intoReadStream();

 private:
  explicit LockedFile(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace hibari
