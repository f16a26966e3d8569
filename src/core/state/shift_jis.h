#pragma once

// Shift_JIS (the Windows code page 932) at the save file's boundary. The game
// keeps text as UTF-8; only the file holds the Japanese code page.

#include <optional>
#include <string>
#include <string_view>

namespace hibari {

// Converts code page 932 bytes to UTF-8. Any byte sequence that is not valid
// in the code page gives nothing: such a file is unreadable.
std::optional<std::string> shiftJisToUtf8(std::string_view bytes);

// Converts UTF-8 to code page 932. Invalid UTF-8 or a character the code page
// cannot hold gives nothing.
std::optional<std::string> utf8ToShiftJis(std::string_view text);

// The converters can be opened (false only when the machine is short of file
// handles or memory): until they can, no text can be judged.
bool shiftJisReady();

}  // namespace hibari
