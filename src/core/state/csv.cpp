/*
 * Splits save text into items and writes quoted items. splitCsv returns views into the caller's
 * text, so the items live only as long as that text. A quoted item ends at the next quote, with no
 * escape.
 */
#include "state/csv.h"

#include <algorithm>

namespace hibari {

bool splitCsv(std::string_view text, std::size_t maxItems, std::vector<CsvItem>& items,
              std::string& error) {
  int line = 1;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view l = text.substr(pos, end - pos);
    // Handles CR LF line ends: the CR is dropped.
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    size_t i = 0;
    while (true) {
      // The count includes any items already in the vector.
      if (items.size() >= maxItems + 1) {
        error = "more than " + std::to_string(maxItems) + " items";
        return false;
      }
      CsvItem item;
      item.line = line;
      // A quote opens an item only as its first character; elsewhere it is plain text.
      if (i < l.size() && l[i] == '"') {
        const size_t close = l.find('"', i + 1);
        if (close == std::string_view::npos) {
          error = "line " + std::to_string(line) + ": unclosed quote";
          return false;
        }
        item.text = l.substr(i + 1, close - i - 1);
        item.quoted = true;
        i = close + 1;
        if (i < l.size() && l[i] != ',') {
          error = "line " + std::to_string(line) + ": text after a closing quote";
          return false;
        }
      } else {
        const size_t comma = std::min(l.find(',', i), l.size());
        item.text = l.substr(i, comma - i);
        i = comma;
      }
      items.push_back(item);
      // A trailing comma yields a final empty item: "a," gives "a" and "". An empty line gives one
      // empty item.
      if (i >= l.size()) break;
      ++i;  // past the comma: another item follows, perhaps an empty one
    }
    // When the last line has no LF, pos passes size and the loop ends. A final LF adds no extra
    // line.
    pos = end + 1;
    ++line;
  }
  return true;
}

bool CsvWriter::quoted(std::string_view t) {
  next();
  out_ += '"';
  out_ += t;
  out_ += '"';
  // The text is written even when this returns false.
  return t.find_first_of("\"\r\n") == std::string_view::npos;
}

}  // namespace hibari
