#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <libsecret/secret.h>

#include "bridge/command_call.h"
#include "release.h"

namespace shell {

// The weather service key a person entered, for a build without one of its own. It is kept in
// the desktop's Secret Service under a schema named by the application's identifier, and only
// in memory, for this run, where no Secret Service answers. It goes nowhere but the Secret
// Service and the page that asks for it: no file, no log line, no argument or environment.
class KeyStore : public std::enable_shared_from_this<KeyStore> {
 public:
  enum class Change { Found, Saved, Forgotten };
  using Listener = std::function<void(Change)>;
  // The reason a save or forget failed, or nothing when it was done.
  using Done = std::function<void(std::optional<std::string> failure)>;

  // Starts looking the key up at once; it is known once `ready()`.
  static std::shared_ptr<KeyStore> open(std::string identifier, std::string label);
  KeyStore(const KeyStore&) = delete;
  KeyStore& operator=(const KeyStore&) = delete;
  ~KeyStore();

  bool ready() const noexcept { return ready_; }
  bool has_key() const noexcept { return key_.has_value(); }
  // Whether a Secret Service answered; without one a key lasts for this run only.
  bool keyring() const noexcept { return keyring_; }

  // The page's call for the key: answered with the key or null, once the lookup has ended.
  void answer(bridge::CommandCall call);
  // `key` must already fit the key rule.
  void save(std::string key, Done done);
  void forget(Done done);
  // Told of every change, on the main thread, for as long as the store lives.
  void listen(Listener listener);

 private:
  struct Private {};

 public:
  KeyStore(Private, std::string identifier, std::string label);

 private:
  void looked_up(GAsyncResult* result);
  void changed(Change change);
  void flush_calls();

  std::string identifier_;  // the schema's name: first, the schema points into it
  std::string label_;
  SecretSchema schema_;
  Owned<GCancellable> cancellable_;  // cancelled when the store goes
  bool ready_ = false;
  bool keyring_ = true;
  std::optional<std::string> key_;
  std::vector<bridge::CommandCall> waiting_;
  std::vector<Listener> listeners_;
};

// `next` with the page's "weather_key" command answered by `store`.
bridge::CommandHandler key_command(std::shared_ptr<KeyStore> store, bridge::CommandHandler next);

}  // namespace shell
