// Must not compile: no release is named for GSList, so it cannot be owned.
#include "base/owned.h"

void own_a_list() {
  base::Owned<GSList> list(g_slist_alloc());
}
