/*
 * Fills a fresh shell configuration on each call: name and version, a single 800 by 600 window on
 * index.html, build locations and bundle facts.
 */
#include "app/app_config.h"

#include "base/build_facts.h"

namespace vintrel {

shell::AppConfig app_config() {
  shell::AppConfig config;
  config.package = {.product_name = "vintrel", .version = base::kVersion};

  shell::WindowConfig main;
  main.label = "main";
  main.url = "index.html";
  main.title = base::kTitle;
  main.width = 800;
  main.height = 600;
  config.windows.push_back(std::move(main));

  config.build.dev_url = "http://127.0.0.1:3000/";
  config.build.dist_dir = "../out";
  config.build.with_global_shell = false;

  // The AppContext carries a pattern of its own, set separately, so a change here does not reach
  // it.
  config.pattern = shell::CallPattern::Direct;

  config.bundle.identifier = base::kIdentifier;
  config.bundle.macos_minimum_system_version = "10.13";
  return config;
}

}  // namespace vintrel
