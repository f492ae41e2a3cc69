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
    // One source for the queue's life, ready while a turn is open, so a turn costs neither an
    // allocation nor a wake-up of the loop: it is the loop's own thread that opens a turn, and
    // the loop asks the source before it next waits.
    funcs = {
        .prepare = [](GSource* source, gint* timeout) -> gboolean {
          const bool open = state_of(source).turn_open;
          *timeout = open ? 0 : -1;
          return open;
        },
        .check = [](GSource* source) -> gboolean { return state_of(source).turn_open; },
        .dispatch = [](GSource* source, GSourceFunc, gpointer) -> gboolean {
          return end_of_turn(source);
        },
        .finalize = nullptr,
        .closure_callback = nullptr,
        .closure_marshal = nullptr,
    };
    turn_end.reset(g_source_new(&funcs, sizeof(Source)));
    reinterpret_cast<Source*>(turn_end.get())->state = this;
    g_source_set_priority(turn_end.get(), G_PRIORITY_DEFAULT_IDLE);
    g_source_attach(turn_end.get(), g_main_context_get_thread_default());
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() { g_source_destroy(turn_end.get()); }

  void push(std::string script) {
    if (!turn_open) {
      // The first of this turn: nothing is waiting that it could overtake.
      turn_open = true;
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

  static State& state_of(GSource* source) { return *reinterpret_cast<Source*>(source)->state; }

  static gboolean end_of_turn(GSource* source) {
    State& state = state_of(source);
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
