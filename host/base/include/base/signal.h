#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

#include <glib-object.h>

namespace base {

namespace detail {

template <typename F>
struct Handler {
  static_assert(sizeof(F) == 0, "a signal handler is a plain function (or a +[] lambda)");
};

template <typename R, typename Instance, typename... Rest>
struct Handler<R (*)(Instance, Rest...)> {
  static_assert(sizeof...(Rest) > 0, "a signal handler takes the instance and the data");
  using instance = Instance;
  using data = std::tuple_element_t<sizeof...(Rest) - 1, std::tuple<Rest...>>;
};

}  // namespace detail

// Connects `handler` to `signal` on `instance`, in place of g_signal_connect and a G_CALLBACK
// cast. The handler's first parameter must be the instance's own pointer type and its last the
// data's, so a handler written for another object or other data does not compile; the signal's
// own arguments in between are the handler's to match, as GLib cannot check them.
template <typename Instance, typename F, typename Data>
gulong connect(Instance* instance, const char* signal, F handler, Data* data) {
  using H = detail::Handler<F>;
  static_assert(std::is_same_v<typename H::instance, Instance*>,
                "the handler's first parameter is not the instance's type");
  static_assert(std::is_same_v<typename H::data, Data*>,
                "the handler's last parameter is not the data's type");
  return g_signal_connect_data(instance, signal, reinterpret_cast<GCallback>(handler),
                               const_cast<std::remove_const_t<Data>*>(data), nullptr,
                               GConnectFlags{});
}

// The same for a handler that takes no data: its last parameter is an unused gpointer.
template <typename Instance, typename F>
gulong connect(Instance* instance, const char* signal, F handler, std::nullptr_t) {
  using H = detail::Handler<F>;
  static_assert(std::is_same_v<typename H::instance, Instance*>,
                "the handler's first parameter is not the instance's type");
  static_assert(std::is_same_v<typename H::data, gpointer>,
                "a handler connected without data takes a gpointer last");
  return g_signal_connect_data(instance, signal, reinterpret_cast<GCallback>(handler), nullptr,
                               nullptr, GConnectFlags{});
}

}  // namespace base
