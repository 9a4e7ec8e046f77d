#pragma once
// The findability figures as text: a table per level, one row an object, then the medians of each level.

#include <cstdio>
#include <vector>

#include "tools/assetgen/measure/findability.h"

namespace assetgen {

// Composes and measures `levels` on `threads` threads (a level a job) and prints their tables and the summary to
// `out`, then a line on `out` for each fairness check an object fails. Returns how many checks failed.
int printFindability(std::FILE* out, const std::vector<int>& levels, unsigned threads);

// The parts, for a level's figures already measured.
void printLevelTable(std::FILE* out, const std::vector<ObjectFindability>& level);
void printSummary(std::FILE* out, const std::vector<std::vector<ObjectFindability>>& levels);

}  // namespace assetgen
