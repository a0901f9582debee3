#pragma once
// "Stats.dat": the achievements and the statistics shared by the three slots, kept as one
// GlobalDatas record and copied to and from the GlobalVars fields of the same names.
#include "core/GlobalDatas.h"

class StatsFile {
public:
    StatsFile() = delete;

    // The record of the current GlobalVars fields, and those fields set from a record.
    static GlobalDatas Collect();
    static void Apply(const GlobalDatas& data);

    // Replaces the statistics with the file's. Without a file nothing changes. A file that cannot be
    // read changes nothing either: it is logged and kept beside as "Stats.dat.corrupt" for repair,
    // since the next save writes a new one over it.
    static void Load();
    // Writes the statistics atomically; false (and a log line) when the file could not be written, in
    // which case the previous file is intact.
    static bool Save();
};
