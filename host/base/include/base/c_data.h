#pragma once

#include <memory>

#include <glib.h>

namespace base {

// User data for a C callback: a callback called once takes the data back with take_c_data, and
// so owns it again; a C object that keeps the data frees it with drop_c_data.
template <typename T>
gpointer give_c_data(std::unique_ptr<T> data) noexcept {
  return data.release();
}

template <typename T>
std::unique_ptr<T> take_c_data(gpointer data) noexcept {
  return std::unique_ptr<T>(static_cast<T*>(data));
}

// The destroy notify of data given with give_c_data to a C object that keeps it.
template <typename T>
void drop_c_data(gpointer data) noexcept {
  take_c_data<T>(data);
}

}  // namespace base
