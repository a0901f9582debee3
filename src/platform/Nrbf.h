#pragma once
// The save-stream codec: MS-NRBF, the .NET binary object format the save files are written in.
//
//   NrbfTypes.h    record kinds, binary and primitive types, the library-name setting
//   NrbfGraph.h    the value model: objects, members with their declared types, values
//   NrbfReader.h   bytes -> graph, strict and bounded
//   NrbfWriter.h   graph -> bytes, laid out as the .NET formatter lays them out
//   NrbfMapping.h  records <-> graph: ReadRecord<R>(bytes, &error), WriteRecord(record)
//   NrbfList.h, NrbfIntMatrix.h   the member types List<T> and Int32[,]
//
// The record classes themselves live with their owners (*Datas.h) and use the mapping layer.
#include "platform/NrbfGraph.h"
#include "platform/NrbfIntMatrix.h"
#include "platform/NrbfList.h"
#include "platform/NrbfMapping.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfTypes.h"
#include "platform/NrbfWriter.h"
