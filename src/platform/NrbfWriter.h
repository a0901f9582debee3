#pragma once
// Writes a Graph as one MS-NRBF stream laid out the way the .NET formatter lays it out, so that
// files read by .NET and files written by it look alike:
// - the root first, then every object it reaches, breadth first, in the order first referenced;
// - ids handed out in that order from 1, one spent per reference as .NET spends them (a reference
//   to the object looked up just before spends none), libraries taking the next id when first
//   needed;
// - a class's layout written in full for its first object, later objects pointing back to it;
// - strings written inline where first met and referenced afterwards (each string object once: the
//   record layer makes one per text, a graph read from a stream keeps the strings it had);
// - primitive one-dimensional arrays as ArraySinglePrimitive, other arrays as BinaryArray (or the
//   single object / string array forms), runs of nulls in arrays folded into one record.
#include "platform/NrbfGraph.h"

namespace Nrbf {

// Throws Error for a graph that has no stream form (a value that does not fit its declared type).
Bytes Write(const Graph& graph);

}  // namespace Nrbf
