/*
 * Keeps one secret in the desktop's Secret Service through libsecret's asynchronous calls, with a
 * copy in memory that answers the page. Opening starts a lookup; calls for the key queue until it
 * ends, then get the key or null. Saving and forgetting change the copy once the service has done
 * its part, then report to the caller and after that to the listeners. When no service is known to
 * answer, both work on memory alone. Callbacks hold weak references, so a pending operation does
 * not keep the store alive.
 */
#include "key_store.h"

#include <utility>

#include "base/c_data.h"
#include "i18n.h"

namespace shell {
namespace {

constexpr char kKindAttribute[] = "kind";
// Lookup, save and forget all pass this attribute pair; it is what finds the item again, so
// changing it would leave keys already saved unfound.
constexpr char kKind[] = "weather-service-key";

// A callback's way back to its store: it outlives neither the store nor the callback.
using Token = std::weak_ptr<KeyStore>;

gpointer token_for(const std::shared_ptr<KeyStore>& store) {
  return base::give_c_data(std::make_unique<Token>(store));
}

std::shared_ptr<KeyStore> take_token(gpointer data) {
  return base::take_c_data<Token>(data)->lock();
}

// Whether an error says there is no Secret Service to ask (no one owns its name on the bus, or
// there is no session bus), rather than that it said no or the person dismissed its prompt.
bool no_service(const GError* error) {
  if (error->domain == G_DBUS_ERROR) return true;
  // G_IO_ERROR_NOT_FOUND, for one, counts as no service, while a cancelled operation or a refusal
  // does not; errors of other domains, such as libsecret's own, give false.
  return error->domain == G_IO_ERROR && error->code != G_IO_ERROR_CANCELLED &&
         error->code != G_IO_ERROR_DBUS_ERROR && error->code != G_IO_ERROR_PERMISSION_DENIED;
}

}  // namespace

std::shared_ptr<KeyStore> KeyStore::open(std::string identifier, std::string label) {
  auto store = std::make_shared<KeyStore>(Private{}, std::move(identifier), std::move(label));
  secret_password_lookup(
      &store->schema_, store->cancellable_.get(),
      +[](GObject*, GAsyncResult* result, gpointer data) {
        if (auto self = take_token(data)) self->looked_up(result);
      },
      token_for(store), kKindAttribute, kKind, nullptr);
  return store;
}

KeyStore::KeyStore(Private, std::string identifier, std::string label)
    : identifier_(std::move(identifier)),
      label_(std::move(label)),
      schema_{.name = identifier_.c_str(),
              .flags = SECRET_SCHEMA_NONE,
              .attributes = {{kKindAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}},
              .reserved = 0,
              .reserved1 = nullptr,
              .reserved2 = nullptr,
              .reserved3 = nullptr,
              .reserved4 = nullptr,
              .reserved5 = nullptr,
              .reserved6 = nullptr,
              .reserved7 = nullptr},
      cancellable_(adopt(g_cancellable_new())) {}

KeyStore::~KeyStore() {
  // Operations still pending end early; their callbacks then find the weak reference expired and
  // return without calling done.
  g_cancellable_cancel(cancellable_.get());
}

void KeyStore::looked_up(GAsyncResult* result) {
  GError* raw_error = nullptr;
  gchar* found = secret_password_lookup_finish(result, &raw_error);
  const auto error = adopt(raw_error);
  if (found != nullptr) {
    key_ = std::string(found);
    secret_password_free(found);
  }
  // A keyring that stayed locked leaves the key unknown, as if none were kept.
  if (error && no_service(error.get())) keyring_ = false;
  // Set before the flush, so that a call arriving from now on is answered at once instead of
  // queued.
  ready_ = true;
  flush_calls();
  // Sent whether or not a key was found, so listeners must ask has_key().
  changed(Change::Found);
}

void KeyStore::answer(bridge::CommandCall call) {
  waiting_.push_back(std::move(call));
  if (ready_) flush_calls();
}

void KeyStore::flush_calls() {
  // The queue is emptied before the first answer, so a call that comes in meanwhile cannot disturb
  // the loop.
  for (auto& call : std::exchange(waiting_, {})) {
    std::move(call).answer(key_ ? nlohmann::json(*key_) : nlohmann::json(nullptr));
  }
}

void KeyStore::save(std::string key, Done done) {
  if (!keyring_) {
    key_ = std::move(key);
    done(std::nullopt);
    changed(Change::Saved);
    return;
  }
  struct Saving {
    Token store;
    std::string key;
    Done done;
  };
  // The key is copied rather than moved, because key.c_str() is still read for the store call
  // below.
  auto saving = std::make_unique<Saving>(Saving{weak_from_this(), key, std::move(done)});
  secret_password_store(
      &schema_, SECRET_COLLECTION_DEFAULT, label_.c_str(), key.c_str(), cancellable_.get(),
      +[](GObject*, GAsyncResult* result, gpointer data) {
        auto saving = base::take_c_data<Saving>(data);
        GError* raw_error = nullptr;
        const bool stored = secret_password_store_finish(result, &raw_error);
        const auto error = adopt(raw_error);
        auto self = saving->store.lock();
        if (!self) return;
        if (!stored && error && no_service(error.get())) {
          // The Secret Service went away since the start: this run keeps the key.
          self->keyring_ = false;
          // With keyring_ now false this takes the memory branch, so it retries once at most and
          // the caller is told of a success.
          self->save(std::move(saving->key), std::move(saving->done));
          return;
        }
        // key_ is untouched here, so after a failed save the page still gets the former key.
        if (!stored) {
          saving->done(error ? formatted(_("The key was not saved: %s"), error->message)
                             : std::string(_("The key was not saved.")));
          return;
        }
        self->key_ = std::move(saving->key);
        saving->done(std::nullopt);
        self->changed(Change::Saved);
      },
      base::give_c_data(std::move(saving)), kKindAttribute, kKind, nullptr);
}

void KeyStore::forget(Done done) {
  if (!keyring_) {
    key_.reset();
    done(std::nullopt);
    changed(Change::Forgotten);
    return;
  }
  struct Forgetting {
    Token store;
    Done done;
  };
  auto forgetting = std::make_unique<Forgetting>(Forgetting{weak_from_this(), std::move(done)});
  secret_password_clear(
      &schema_, cancellable_.get(),
      +[](GObject*, GAsyncResult* result, gpointer data) {
        auto forgetting = base::take_c_data<Forgetting>(data);
        GError* raw_error = nullptr;
        secret_password_clear_finish(result, &raw_error);
        const auto error = adopt(raw_error);
        auto self = forgetting->store.lock();
        if (!self) return;
        // Nothing to clear is no failure: the key is gone either way.
        if (error) {
          forgetting->done(formatted(_("The key was not removed: %s"), error->message));
          return;
        }
        self->key_.reset();
        forgetting->done(std::nullopt);
        self->changed(Change::Forgotten);
      },
      base::give_c_data(std::move(forgetting)), kKindAttribute, kKind, nullptr);
}

void KeyStore::listen(Listener listener) {
  listeners_.push_back(std::move(listener));
}

void KeyStore::changed(Change change) {
  // A listener must not call listen() from here, as growing the vector would invalidate this loop.
  for (const auto& listener : listeners_) listener(change);
}

bridge::CommandHandler key_command(std::shared_ptr<KeyStore> store, bridge::CommandHandler next) {
  // The handler shares ownership of the store, so the store lives at least as long as the handler.
  return [store = std::move(store), next = std::move(next)](bridge::CommandCall call) {
    if (call.name() == "weather_key") {
      store->answer(std::move(call));
    } else {
      next(std::move(call));
    }
  };
}

}  // namespace shell
