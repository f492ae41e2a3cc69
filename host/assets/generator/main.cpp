// vintrel-asset-gen SITE_DIR OUTPUT.cpp: compiles the exported site into the asset table.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "asset_gen/built_site.h"
#include "asset_gen/emit.h"
#include "asset_gen/site.h"

namespace {

// Written beside the target and renamed, so a failed run never leaves a half source behind.
void write_source(const std::filesystem::path& target, const asset_gen::BuiltSite& site) {
  std::filesystem::path partial = target;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    asset_gen::emit_source(out, site);
    out.close();
    if (!out) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, target);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vintrel-asset-gen SITE_DIR OUTPUT.cpp\n";
    return 2;
  }
  try {
    const asset_gen::BuiltSite site = asset_gen::build_site(asset_gen::read_site(argv[1]));
    write_source(argv[2], site);
    asset_gen::print_table(std::cout, site);
  } catch (const std::exception& e) {
    std::cerr << "vintrel-asset-gen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
