// Stand-in file manager for end-to-end tests: owns org.freedesktop.FileManager1 on the
// session bus and appends the address of every item it is asked to show, one per line, to
// the file named by its argument. Prints "ready" once it owns the name; runs until ended.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "support/fake_file_manager.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kelvara-fake-file-manager RECORD_FILE\n";
    return 2;
  }
  kelvara::testing::FakeFileManager manager;
  if (!manager.running()) {
    std::cerr << "kelvara-fake-file-manager: cannot own org.freedesktop.FileManager1\n";
    return 1;
  }
  std::cout << "ready" << std::endl;
  std::size_t written = 0;
  for (;;) {
    auto calls = manager.calls(written + 1);
    if (calls.size() <= written) continue;
    std::ofstream out(argv[1], std::ios::app);
    for (; written < calls.size(); ++written)
      for (const auto& uri : calls[written]) out << uri << '\n';
  }
}
