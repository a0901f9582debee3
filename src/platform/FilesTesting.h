#pragma once
// Fault injection for tests of the data folder, since the tests run as root and neither permissions
// nor a full disk can be made to stop them for real.
#include <string>

namespace FilesTesting {
// The next atomic write stops after the given number of bytes and reports failure, as a full disk or
// a killed process would leave it.
void FailNextWriteAfter(long bytes);
// Every write fails with this errno (ENOSPC: the disk is full, EROFS: the folder is read-only) until
// called again with 0.
void FailWrites(int error);
// The n-th write from now (1 is the next) fails with this errno; the others go through.
void FailWriteNumber(int n, int error);
// The n-th rename of a batch's commit from now (1 is the next) fails with this errno, after the files
// before it were put in place.
void FailRenameNumber(int n, int error);
// Reading this name fails with this errno (EACCES: no permission) until called with 0.
void FailReadOf(const std::string& name, int error);
}  // namespace FilesTesting
