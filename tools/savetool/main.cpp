// savetool: read, check and repair save files.
//   savetool [--library NAME] dump FILE          the record as JSON on standard output
//   savetool [--library NAME] write FILE.json OUT  write the record a JSON document describes
//   savetool [--library NAME] copy FILE OUT       read the record and write it again, not through JSON
//   savetool [--library NAME] check FILE         exit 0 when FILE holds a valid record, else 1
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"

namespace {

int Usage() {
    std::cerr << "usage: savetool [--library NAME] dump FILE\n"
                 "       savetool [--library NAME] write FILE.json OUT.dat\n"
                 "       savetool [--library NAME] copy FILE OUT.dat\n"
                 "       savetool [--library NAME] check FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Nrbf::Options options;
    if (args.size() >= 2 && args[0] == "--library") {
        options.library = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() == 2 && args[0] == "dump") return Commands::Dump(args[1], options);
    if (args.size() == 3 && args[0] == "write") return Commands::Write(args[1], args[2], options);
    if (args.size() == 3 && args[0] == "copy") return Commands::Copy(args[1], args[2], options);
    if (args.size() == 2 && args[0] == "check") return Commands::Check(args[1], options);
    return Usage();
}
