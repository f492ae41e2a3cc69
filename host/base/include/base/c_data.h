#pragma once

#include <memory>

#include <glib.h>

namespace base {

// User data for a C callback that is called once: the callback takes the data back with
// take_c_data, and so owns it again.
template <typename T>
gpointer give_c_data(std::unique_ptr<T> data) noexcept {
  return data.release();
}

template <typename T>
std::unique_ptr<T> take_c_data(gpointer data) noexcept {
  return std::unique_ptr<T>(static_cast<T*>(data));
}

}  // namespace base
