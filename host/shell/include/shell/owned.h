#pragma once

#include "gptr/owned.h"

namespace shell {

using gptr::adopt;
using gptr::Owned;
using gptr::Release;
using gptr::retain;
using gptr::WeakRef;

}  // namespace shell
