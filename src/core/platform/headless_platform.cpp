/*
 * Implements the scripted test platform. Every call becomes an Event through record, which appends
 * it to events and hands it to onEvent. ask takes its answers from the answers queue and runModal
 * runs the window's driver. texts and count read the log back.
 */
#include "platform/headless_platform.h"

#include <algorithm>

namespace hibari {

void HeadlessPlatform::record(Event e) {
  events.push_back(std::move(e));
  // onEvent gets a reference into the vector; a later push_back may reallocate it, so the
  // reference is good only during the call.
  if (onEvent) onEvent(events.back());
}

void HeadlessPlatform::notify(const Message& m) {
  record({Event::Notice, m, true, 0});
}

bool HeadlessPlatform::ask(const Message& m) {
  bool answer = defaultAnswer;
  // An empty queue falls back to defaultAnswer. With answers {false}, the first ask gives false
  // and the second gives defaultAnswer.
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  record({Event::Question, m, answer, 0});
  return answer;
}

void HeadlessPlatform::runModal(Window w) {
  // The Modal event is recorded before the driver runs, so whatever the driver causes follows it
  // in events.
  record({Event::Modal, {}, true, static_cast<int>(w)});
  auto it = modalDrivers.find(w);
  if (it != modalDrivers.end() && it->second) it->second();
}

std::vector<std::string> HeadlessPlatform::texts() const {
  std::vector<std::string> out;
  for (const Event& e : events)
    if (e.kind == Event::Notice || e.kind == Event::Question) out.push_back(e.message.text);
  return out;
}

int HeadlessPlatform::count(Event::Kind kind) const {
  return static_cast<int>(std::count_if(events.begin(), events.end(),
                                        [kind](const Event& e) { return e.kind == kind; }));
}

}  // namespace hibari
