/*
 * Posts gather in a deque, and one that finds no source due attaches an idle source to the context
 * that was thread-default at construction. When it fires, the source takes the whole deque and
 * runs it unlocked. Posters and the source's callback share ownership of the state, so they may
 * outlive the queue.
 */
#include "base/main_context_queue.h"

#include <deque>
#include <mutex>
#include <utility>

#include "base/c_data.h"
#include "base/owned.h"

namespace base {

struct MainContextQueue::State {
  std::mutex mutex;
  Owned<GMainContext> context;
  Owned<GSource> source;  // while a run is due
  std::deque<std::function<void()>> waiting;
  bool closed = false;

  static void post(const std::shared_ptr<State>& state, std::function<void()> fn) {
    std::lock_guard lock(state->mutex);
    if (state->closed) return;
    state->waiting.push_back(std::move(fn));
    // The source already due takes this function too: of three posts before a turn, only the first
    // attaches one.
    if (state->source) return;
    state->source = adopt(g_idle_source_new());
    // Idle sources start at a lower priority, where busier ones could keep holding this back.
    g_source_set_priority(state->source.get(), G_PRIORITY_DEFAULT);
    g_source_set_callback(state->source.get(), &State::run,
                          give_c_data(std::make_unique<std::shared_ptr<State>>(state)),
                          drop_c_data<std::shared_ptr<State>>);
    g_source_attach(state->source.get(), state->context.get());
  }

  // Runs everything posted so far; what these post runs on a later turn of the loop.
  static gboolean run(gpointer data) {
    State& state = **static_cast<std::shared_ptr<State>*>(data);
    std::deque<std::function<void()>> due;
    {
      std::lock_guard lock(state.mutex);
      due.swap(state.waiting);
      // Cleared under the same lock as the swap, so a post made while `due` runs attaches a new
      // source.
      state.source.reset();
    }
    for (auto& fn : due) [](std::function<void()>& f) noexcept { f(); }(fn);
    return G_SOURCE_REMOVE;
  }
};

MainContextQueue::MainContextQueue() : state_(std::make_shared<State>()) {
  state_->context = adopt(g_main_context_ref_thread_default());
}

MainContextQueue::~MainContextQueue() {
  // Destroying a function may post again, which would deadlock on the held mutex.
  std::deque<std::function<void()>> dropped;  // let go of after the lock
  std::lock_guard lock(state_->mutex);
  state_->closed = true;
  if (state_->source) g_source_destroy(state_->source.get());
  state_->source.reset();
  dropped.swap(state_->waiting);
}

void MainContextQueue::post(std::function<void()> fn) const {
  State::post(state_, std::move(fn));
}

std::function<void(std::function<void()>)> MainContextQueue::poster() const {
  return [state = state_](std::function<void()> fn) { State::post(state, std::move(fn)); };
}

}  // namespace base
