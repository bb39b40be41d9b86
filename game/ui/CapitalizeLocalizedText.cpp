/*
 * Changes the string in place when LocalizedTextFilter hands it to rewrite; the base class does
 * the rest.
 */
#include "game/ui/CapitalizeLocalizedText.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/StringUtils.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CapitalizeLocalizedText, LocalizedTextFilter> registration("CapitalizeLocalizedText");

}  // namespace

void CapitalizeLocalizedText::rewrite(std::string& s) { StringUtils::toUpperCase(s); }

}  // namespace vandoly
