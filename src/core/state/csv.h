#pragma once

// Comma-separated items, as the save file holds them: commas part the items
// of a line, and a text item stands between double quotes, where it may hold
// commas but no quote. Nothing here knows which item means what.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hibari {

struct CsvItem {
  std::string_view text;  // without the quotes
  bool quoted = false;
  int line = 0;  // from 1
};

// Splits the whole text into items: commas and line ends (CR LF, or LF alone)
// separate them. Fails, saying why, on an unclosed quote, text after a
// closing quote, or more than `maxItems` items.
bool splitCsv(std::string_view text, std::size_t maxItems, std::vector<CsvItem>& items,
              std::string& error);

// Writes items line by line, each line ended by CR LF.
class CsvWriter {
 public:
  // Starts the next item; its text goes after this, to text().
  void next() {
    if (!lineStart_) out_ += ',';
    lineStart_ = false;
  }
  // The text written so far, to append the current item to.
  std::string& text() { return out_; }
  // A text item, between quotes; false when the text holds a quote or a line
  // break, which no item can hold (it is written all the same).
  bool quoted(std::string_view t);
  void endLine() {
    out_ += "\r\n";
    lineStart_ = true;
  }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
  bool lineStart_ = true;
};

}  // namespace hibari
