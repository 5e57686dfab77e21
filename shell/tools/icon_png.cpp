// Writes the compiled-in window icon as a PNG file, for the icon theme resource.
//   quor-icon-png OUT.png

#include <fstream>
#include <iostream>

#include "core/app_icon.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quor-icon-png OUT.png\n";
    return 2;
  }
  const auto& pixels = quor::shell::appIconPixels();
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << quor::shell::encodePng(pixels.data(), quor::shell::kIconSize, quor::shell::kIconSize);
  if (!out.flush()) {
    std::cerr << "quor-icon-png: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
