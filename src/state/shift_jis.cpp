#include "state/shift_jis.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace hibari {

namespace {

// glibc's "CP932" is the Windows table (～, ①, 髙 round-trip); its
// "SHIFT_JIS" is the stricter JIS table and would refuse what the game writes.
constexpr const char* kCodePage = "CP932";

std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

  std::string out;
  // No character grows by more than three times: a one-byte half-width kana
  // becomes three UTF-8 bytes. The spare bytes cover the final flush.
  std::vector<char> buf(in.size() * 3 + 16);
  char* src = const_cast<char*>(in.data());  // iconv's signature is not const-correct
  size_t srcLeft = in.size();
  char* dst = buf.data();
  size_t dstLeft = buf.size();

  bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1);
  // A truncated multibyte sequence at the end (EINVAL) is as bad as a wrong one.
  ok = ok && srcLeft == 0 && iconv(cd, nullptr, nullptr, &dst, &dstLeft) != static_cast<size_t>(-1);
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.assign(buf.data(), static_cast<size_t>(dst - buf.data()));
  return out;
}

}  // namespace

std::optional<std::string> shiftJisToUtf8(std::string_view bytes) {
  return convert("UTF-8", kCodePage, bytes);
}

std::optional<std::string> utf8ToShiftJis(std::string_view text) {
  return convert(kCodePage, "UTF-8", text);
}

}  // namespace hibari
