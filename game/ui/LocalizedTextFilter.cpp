/*
 * Runs a subclass's rewrite over a label's text, first on creation and then for each string the
 * binder sends. Creation finds the label and subscribes to a binder on the same object. With no
 * label it stops before subscribing, and with no binder only the first rewrite takes place.
 */
#include "game/ui/LocalizedTextFilter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Text.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<LocalizedTextFilter, engine::Behaviour> registration("LocalizedTextFilter",
                                                                                    [](auto& t) {
                                                                                      t.field("text",
                                                                                              &LocalizedTextFilter::text);
                                                                                    });

}  // namespace

void LocalizedTextFilter::onCreate() {
  text = object().getComponent<engine::Text>();
  engine::Text* t = text.get();
  if (!t) return;
  if (auto* binder = object().getComponent<engine::LocalizedStringBinder>())
    binder->onStringUpdated.add(this, &LocalizedTextFilter::handleStringUpdated);
  // Edits the label's string in place, whereas a delivered string is rewritten as a separate copy
  // and handed over through setText.
  rewrite(t->text);
}

void LocalizedTextFilter::handleStringUpdated(std::string updated) {
  engine::Text* t = text.get();
  // The reference is checked again at each delivery, so a string that comes when the label is gone
  // is dropped.
  if (!t) return;
  rewrite(updated);
  t->setText(std::move(updated));
}

}  // namespace vandoly
