#pragma once

#include "shell/app.h"
#include "shell/config.h"

namespace vintrel {

// The application's whole configuration, fixed at build time.
shell::AppConfig app_config();

}  // namespace vintrel
