#pragma once

// What a command showed the player: its notices and questions with titles, in
// order, in a form tests can compare and print.

#include <ostream>
#include <string>
#include <vector>

#include "platform/headless_platform.h"

namespace hibari::testing {

struct Shown {
  bool question;  // a Yes/No question, else a notice
  std::string text;
  std::string title;
  bool operator==(const Shown&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Shown& m) {
  return os << (m.question ? "ask(" : "notify(") << m.text << ", title \"" << m.title << "\")";
}

inline Shown ask(std::string text, std::string title = std::string(kAppTitle)) {
  return {true, std::move(text), std::move(title)};
}
inline Shown note(std::string text, std::string title = std::string(kAppTitle)) {
  return {false, std::move(text), std::move(title)};
}

inline std::vector<Shown> shown(const HeadlessPlatform& p) {
  std::vector<Shown> out;
  for (const auto& e : p.events) {
    if (e.kind == HeadlessPlatform::Event::Notice)
      out.push_back(note(e.message.text, e.message.title));
    if (e.kind == HeadlessPlatform::Event::Question)
      out.push_back(ask(e.message.text, e.message.title));
  }
  return out;
}

}  // namespace hibari::testing
