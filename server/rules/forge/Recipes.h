// The forge's formulas, as the client shows them, step for step in the same precision.
#pragma once

#include "server/player/Piece.h"
#include "server/world/TableFiles.h"

#include <optional>

namespace server {

/// The Evolve.xml row that forges a template.
int forgeRecipe(int templateId);
/// What forging the template takes: the row's materials, half as much again for some weapons. Empty without a row.
std::vector<std::pair<int, int>> forgeMaterials(const TableFiles& tables, int templateId);

/// The suit piece of a piece's slot, for the suit kind 0 to 2; none for a slot without one.
std::optional<int> suitTemplate(int templateId, int kind);
/// The main value of the suit piece that a fully evolved piece becomes.
int suitMainValue(const TableFiles& tables, const Piece& before, int suitTemplateId, int evolveLevel);

} // namespace server
