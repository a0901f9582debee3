#pragma once
// The commands of savetool; each returns the process exit code.
#include <string>

#include "platform/NrbfTypes.h"

namespace Commands {

// Prints the record of a save file as JSON.
int Dump(const std::string& file, const Nrbf::Options& options);
// Writes the record described by a JSON document (as Dump prints it) to a save file.
int Write(const std::string& json, const std::string& out, const Nrbf::Options& options);
// Reads a save file and writes its record again, as the game does when it loads and saves it.
int Copy(const std::string& file, const std::string& out, const Nrbf::Options& options);
// 0 when the file holds a valid record, 1 with a one-line reason otherwise.
int Check(const std::string& file, const Nrbf::Options& options);

}  // namespace Commands
