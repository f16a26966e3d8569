#include "state/shift_jis.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace hibari {

namespace {

// glibc's "CP932" is the Windows table (～, ①, 髙 round-trip); its
// "SHIFT_JIS" is the stricter JIS table and would refuse what the game writes.
constexpr const char* kCodePage = "CP932";

// A converter is opened once per thread and kept: once a text has been
// converted, converting needs no file or module any more, so a program short
// of file handles never takes a good file for a bad one.
class Converter {
 public:
  Converter(const char* to, const char* from) : to_(to), from_(from) {}
  ~Converter() {
    if (cd_ != kNone) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ready() {
    if (cd_ == kNone) cd_ = iconv_open(to_, from_);
    return cd_ != kNone;
  }

  std::optional<std::string> convert(std::string_view in) {
    if (!ready()) return std::nullopt;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // the last call may have stopped midway
    // No character grows by more than three times: a one-byte half-width kana
    // becomes three UTF-8 bytes. The spare bytes cover the final flush.
    std::vector<char> buf(in.size() * 3 + 16);
    char* src = const_cast<char*>(in.data());  // iconv's signature is not const-correct
    size_t srcLeft = in.size();
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    bool ok = iconv(cd_, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1);
    // A truncated multibyte sequence at the end (EINVAL) is as bad as a wrong one.
    ok = ok && srcLeft == 0 &&
         iconv(cd_, nullptr, nullptr, &dst, &dstLeft) != static_cast<size_t>(-1);
    if (!ok) return std::nullopt;
    return std::string(buf.data(), static_cast<size_t>(dst - buf.data()));
  }

 private:
  static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
  const char* to_;
  const char* from_;
  iconv_t cd_ = kNone;
};

Converter& toUtf8() {
  thread_local Converter c("UTF-8", kCodePage);
  return c;
}

Converter& fromUtf8() {
  thread_local Converter c(kCodePage, "UTF-8");
  return c;
}

}  // namespace

std::optional<std::string> shiftJisToUtf8(std::string_view bytes) {
  return toUtf8().convert(bytes);
}

std::optional<std::string> utf8ToShiftJis(std::string_view text) {
  return fromUtf8().convert(text);
}

bool shiftJisReady() {
  return toUtf8().ready() && fromUtf8().ready();
}

}  // namespace hibari
