#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/command_call.h"

namespace bridge {

// The scripts bound for one page, in the order they were made. The first script of a turn of
// the main loop goes out at once; those made after it in the same turn are gathered and handed
// over as one script once the loop has nothing more urgent to do, so that a burst of replies
// costs the page one compilation instead of one each. Each gathered script runs on its own: one
// that throws leaves the ones after it to run. Main thread only.
class ScriptQueue {
 public:
  // Hands one script to the page.
  using Evaluate = std::function<void(std::string_view script)>;

  explicit ScriptQueue(Evaluate evaluate);
  ScriptQueue(const ScriptQueue&) = delete;
  ScriptQueue& operator=(const ScriptQueue&) = delete;
  // What is still gathered is dropped with the page it was for.
  ~ScriptQueue();

  void push(std::string script);
  // Hands over what is gathered now: before a script that does not go through the queue, so
  // that it does not overtake the ones made before it.
  void flush();
  // A sink that pushes onto this queue for as long as the queue exists; a copy may outlive it.
  ScriptSink sink() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace bridge
