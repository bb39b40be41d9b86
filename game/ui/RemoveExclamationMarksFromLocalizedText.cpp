/*
 * Supplies the rewrite step of LocalizedTextFilter: each '!' is erased in place and the rest
 * closes up, so "Go!! Now!" becomes "Go Now".
 */
#include "game/ui/RemoveExclamationMarksFromLocalizedText.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<RemoveExclamationMarksFromLocalizedText, LocalizedTextFilter> registration(
    "RemoveExclamationMarksFromLocalizedText");

}  // namespace

void RemoveExclamationMarksFromLocalizedText::rewrite(std::string& s) { std::erase(s, '!'); }

}  // namespace vandoly
