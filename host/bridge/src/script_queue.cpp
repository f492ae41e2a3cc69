#include "bridge/script_queue.h"

#include <glib.h>

#include <utility>

#include "base/owned.h"

namespace bridge {
namespace {

// A gathered script runs alone, so that an exception leaves the next one to run; the page's
// console still shows it.
constexpr std::string_view kOpen = "try {";
constexpr std::string_view kClose = "\n} catch (e) { console.error(e) }\n";

}  // namespace

struct ScriptQueue::State {
  explicit State(Evaluate e) : evaluate(std::move(e)) {
    // One source for the queue's life, made ready once per turn, so a turn costs no allocation.
    funcs = {
        .prepare = nullptr,
        .check = nullptr,
        .dispatch = [](GSource* source, GSourceFunc, gpointer) -> gboolean {
          g_source_set_ready_time(source, -1);
          return end_of_turn(source);
        },
        .finalize = nullptr,
        .closure_callback = nullptr,
        .closure_marshal = nullptr,
    };
    turn_end.reset(g_source_new(&funcs, sizeof(Source)));
    reinterpret_cast<Source*>(turn_end.get())->state = this;
    g_source_set_priority(turn_end.get(), G_PRIORITY_DEFAULT_IDLE);
    g_source_set_ready_time(turn_end.get(), -1);
    g_source_attach(turn_end.get(), g_main_context_get_thread_default());
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() { g_source_destroy(turn_end.get()); }

  void push(std::string script) {
    if (!turn_open) {
      // The first of this turn: nothing is waiting that it could overtake.
      turn_open = true;
      g_source_set_ready_time(turn_end.get(), 0);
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

  struct Source {
    GSource source;
    State* state;
  };

  static gboolean end_of_turn(GSource* source) {
    State& state = *reinterpret_cast<Source*>(source)->state;
    state.turn_open = false;
    state.flush();
    return G_SOURCE_CONTINUE;
  }

  Evaluate evaluate;
  std::string batch;
  bool turn_open = false;
  GSourceFuncs funcs{};  // outlives the source, which goes first
  base::Owned<GSource> turn_end;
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
