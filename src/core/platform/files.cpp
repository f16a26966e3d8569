#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ext/stdio_filebuf.h>
#include <utility>

namespace hibari {

namespace fs = std::filesystem;

namespace {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool writeFileAtomically(const fs::path& requested, std::string_view bytes) {
  std::error_code ec;
  if (requested.empty()) return false;
  fs::path target = requested;
  if (fs::is_symlink(target, ec)) {
    target = fs::canonical(target, ec);
    if (ec) return false;
  }
  // Only a regular file may be replaced: never a folder or a device.
  const fs::file_status st = fs::status(target, ec);
  const bool exists = fs::exists(st);
  if (exists && !fs::is_regular_file(st)) return false;
  if (!target.has_filename()) return false;

  const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "." + name.
  std::string tmpName = ".";
  tmpName += target.filename().string();
  tmpName += ".XXXXXX";
  std::string tmp = (dir / tmpName).string();
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;

  // mkstemp makes the file private; give it the mode the target has, or the
  // mode an ordinary new file would get.
  mode_t mode = 0666;
  struct stat targetStat {};
  if (exists && ::stat(target.c_str(), &targetStat) == 0) {
    mode = targetStat.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }

  bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(tmp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable; the file is complete either way.
  syncFolder(dir);
  return true;
}

std::optional<std::string> readRegularFile(const fs::path& path, std::size_t maxBytes) {
  // Non-blocking open: a named pipe must not hang the game. Only regular files
  // are read, and only up to the size limit.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> out;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<unsigned long long>(st.st_size) <= maxBytes) {
    std::string buf(maxBytes + 1, '\0');
    size_t got = 0;
    bool ok = true;
    while (got < buf.size()) {
      const ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) ok = false;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    // The file may have grown since fstat: the limit holds for what was read.
    if (ok && got <= maxBytes) {
      buf.resize(got);
      out = std::move(buf);
    }
  }
  ::close(fd);
  return out;
}

void ignoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

bool makePrivateFolder(const fs::path& folder, std::string* error) {
  if (folder.empty()) {
    if (error) *error = "no folder given";
    return false;
  }
  // Each missing level is made for the player only, as the desktop's folder
  // conventions ask.
  fs::path level;
  for (const fs::path& part : folder) {
    level /= part;
    if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) {
      if (error) *error = "cannot make " + level.string() + ": " + std::strerror(errno);
      return false;
    }
  }
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    if (error) *error = folder.string() + " is not a folder";
    return false;
  }
  // Another user's folder is not used: its owner could read, change or
  // offer the files kept there.
  if (st.st_uid != ::geteuid()) {
    if (error) *error = folder.string() + " belongs to another user";
    return false;
  }
  // Our own folder stays ours, even if something made it wider.
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
    if (error)
      *error = folder.string() +
               " is open to others and cannot be made private: " + std::strerror(errno);
    return false;
  }
  return true;
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool syncToDisk(std::FILE* f) {
  return std::fflush(f) == 0 && ::fdatasync(::fileno(f)) == 0;
}

bool isMachineShortage(int error) {
  return error == EMFILE || error == ENFILE || error == ENOMEM || error == ENOBUFS;
}

// --- locked files ------------------------------------------------------------

std::optional<LockedFile> LockedFile::open(const fs::path& path, Mode mode,
                                           std::string* machineError) {
  const int flags = mode == Mode::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    if (machineError && isMachineShortage(errno))
      *machineError = "cannot open " + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd);
    if (machineError && isMachineShortage(e))
      *machineError = "cannot lock " + path.string() + ": " + std::strerror(e);
    return std::nullopt;
  }
  return LockedFile(fd);
}

LockedFile::~LockedFile() {
  if (fd_ >= 0) ::close(fd_);
}

LockedFile::LockedFile(LockedFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

std::FILE* LockedFile::intoWriteStream() {
  std::FILE* f = fd_ >= 0 ? ::fdopen(fd_, "w") : nullptr;
  if (f) fd_ = -1;
  return f;
}

namespace {

// Reads through the open file that holds the lock; closing it ends both.
class LockedInput : public std::istream {
 public:
  explicit LockedInput(int fd) : std::istream(nullptr), buffer_(fd, std::ios::in) {
    rdbuf(&buffer_);
  }
  bool ok() const { return buffer_.is_open(); }

 private:
  __gnu_cxx::stdio_filebuf<char> buffer_;
};

}  // namespace

std::unique_ptr<std::istream> LockedFile::intoReadStream() {
  if (fd_ < 0) return nullptr;
  auto in = std::make_unique<LockedInput>(fd_);
  // Without a stream (no memory) the file is still ours to close.
  if (!in->ok()) return nullptr;
  fd_ = -1;
  return in;
}

}  // namespace hibari
