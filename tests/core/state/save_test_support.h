/*
 * Gives the save-file tests a separate temporary folder per test and raw byte access to files in
 * it, and lets a test read or replace one item of a save's text. withItem and itemOf decode the
 * Shift JIS bytes to UTF-8 lines, split a line at its commas, and withItem joins and encodes the
 * edited lines back to bytes.
 */
#pragma once

// Helpers for the save-file tests: a scratch folder, and item surgery on a
// file's text.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "state/save_file.h"
#include "state/shift_jis.h"

namespace hibari::testing {

// A folder of its own for each test, removed afterwards.
class ScratchDir {
 public:
  // The folder name joins the process id with the suite and test names, so parallel runs and
  // different tests get different folders; a '/' in a parameterized test's name would otherwise
  // make a nested path.
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() /
            ("hibari-save-" + std::to_string(::getpid()) + "-" + name);
    // Clears whatever an earlier run with the same name left behind, then creates the folder
    // afresh.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
  // Binary mode writes the bytes unchanged, with no line-ending translation.
  std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The file's lines (UTF-8, without CR LF) and back. Tests only edit files
// whose texts hold no commas.
inline std::vector<std::string> fileLines(const std::string& bytes) {
  // Calling value() makes bytes that fail to convert throw and stop the test.
  std::string text = shiftJisToUtf8(bytes).value();
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    // Each line runs up to the next CR LF, and the CR LF itself is dropped.
    size_t end = text.find("\r\n", pos);
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

// Splits at every comma and keeps empty items: "a,,b" gives a, an empty item and b, and an empty
// line gives one empty item.
inline std::vector<std::string> lineItems(const std::string& line) {
  std::vector<std::string> items;
  size_t pos = 0;
  while (true) {
    size_t comma = line.find(',', pos);
    items.push_back(line.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  return items;
}

inline std::string joinFile(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  // Every line gets a CR LF, the last one included, before the text is encoded back to Shift JIS.
  return utf8ToShiftJis(text).value();
}

// Replaces item `index` (1-based) of line `line` (1-based).
inline std::string withItem(const std::string& bytes, int line, int index,
                            const std::string& value) {
  auto lines = fileLines(bytes);
  auto items = lineItems(lines.at(line - 1));
  items.at(index - 1) = value;
  std::string joined;
  for (size_t i = 0; i < items.size(); ++i) joined += (i ? "," : "") + items[i];
  lines[line - 1] = joined;
  return joinFile(lines);
}

// Line and index are both 1-based, counted as withItem counts them.
inline std::string itemOf(const std::string& bytes, int line, int index) {
  return lineItems(fileLines(bytes).at(line - 1)).at(index - 1);
}

}  // namespace hibari::testing
