#pragma once
// Fault injection for tests of the atomic write: the next write stops after the given number of
// bytes and reports failure, as a full disk or a killed process would leave it.
namespace FilesTesting {
void FailNextWriteAfter(long bytes);
}
