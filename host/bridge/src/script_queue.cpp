#include "bridge/script_queue.h"

#include <glib.h>

#include <utility>

namespace bridge {
namespace {

// A gathered script runs alone, so that an exception leaves the next one to run; the page's
// console still shows it.
constexpr std::string_view kOpen = "try {";
constexpr std::string_view kClose = "\n} catch (e) { console.error(e) }\n";

}  // namespace

struct ScriptQueue::State {
  explicit State(Evaluate e) : evaluate(std::move(e)) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() {
    if (idle != 0) g_source_remove(idle);
  }

  void push(std::string script) {
    if (idle == 0) {
      // The first of this turn: nothing is waiting that it could overtake.
      idle = g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, &State::end_of_turn, this, nullptr);
      evaluate(script);
      return;
    }
    batch.reserve(batch.size() + kOpen.size() + script.size() + kClose.size());
    batch += kOpen;
    batch += script;
    batch += kClose;
  }

  void flush() {
    if (batch.empty()) return;
    // The evaluation may push again; what it pushes comes after this batch.
    const std::string script = std::exchange(batch, {});
    evaluate(script);
  }

  static gboolean end_of_turn(gpointer data) {
    auto* state = static_cast<State*>(data);
    state->idle = 0;
    state->flush();
    return G_SOURCE_REMOVE;
  }

  Evaluate evaluate;
  std::string batch;
  guint idle = 0;  // set while a turn is open
};

ScriptQueue::ScriptQueue(Evaluate evaluate)
    : state_(std::make_shared<State>(std::move(evaluate))) {}

ScriptQueue::~ScriptQueue() = default;

void ScriptQueue::push(std::string script) {
  state_->push(std::move(script));
}

void ScriptQueue::flush() {
  state_->flush();
}

ScriptSink ScriptQueue::sink() const {
  return [state = std::weak_ptr<State>(state_)](std::string script) {
    if (const auto held = state.lock()) held->push(std::move(script));
  };
}

}  // namespace bridge
