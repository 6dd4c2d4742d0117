#pragma once

#include "ScoreTable.h"

#include <vector>

// Which validation drawings the whole candidate pool reads right, through the
// classifier's two passes (own-writer candidates excluded, as everywhere in
// the table). A drawing that even every other writer's digit together cannot
// read is an idiosyncrasy of its writer: fitting the set to it buys nothing on
// new writers and costs patterns that can mislead them.
std::vector<char> ReadByWholePool(const ScoreTable& table, const std::vector<int>& candidateLabels,
                                  const std::vector<int>& drawingLabels);
