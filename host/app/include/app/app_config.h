#pragma once

#include "shell/app.h"
#include "shell/config.h"

namespace vintrel {

// The one version text of the application; the package and the bundle take it from here.
inline constexpr char kVersion[] = "0.1.0";

// The application's whole configuration, fixed at build time.
shell::AppConfig app_config();

}  // namespace vintrel
