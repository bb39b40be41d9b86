/*
 * Refits a text and whatever depends on its width. onCreate gets the text from textToFit and hooks
 * the binder's updates; each delivered string goes through fit to doFit, which ends in the derived
 * component's place.
 */
#include "game/ui/TextFitter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Text.h"
#include "game/common/StringUtils.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TextFitter, engine::Behaviour> registration("TextFitter", [](auto& t) {
  t.field("text", &TextFitter::text).field("margin", &TextFitter::margin).operation("fit", &TextFitter::fit);
});

}  // namespace

void TextFitter::onCreate() {
  text = textToFit();
  engine::Text* t = text.get();
  if (!t) return;
  if (auto* binder = t->object().getComponent<engine::LocalizedStringBinder>()) {
    binder->onStringUpdated.add(this, &TextFitter::handleStringUpdated);
    binder_ = binder;
  }
  StringUtils::toUpperCase(t->text);
  fit();
}

void TextFitter::onDestroy() {
  if (engine::LocalizedStringBinder* binder = binder_.get())
    binder->onStringUpdated.remove(this, &TextFitter::handleStringUpdated);
}

void TextFitter::handleStringUpdated(std::string) { fit(); }

void TextFitter::fit() {
  // A request made while the object is inactive is dropped, not kept for later.
  if (object().activeInHierarchy()) startRoutine(doFit());
}

engine::Routine TextFitter::doFit() {
  co_await engine::endOfFrame();
  // The text is fetched again after the wait, as it may have gone in the meantime.
  engine::Text* t = text.get();
  if (!t) co_return;
  // Best fit reports its size in pixels, so it is divided by the pixels per unit and cut to a
  // whole number: 50 at 1.5 pixels per unit gives 33.
  t->fontSize = static_cast<int>(static_cast<float>(t->fontSizeUsedForBestFit()) / t->pixelsPerUnit());
  place(*t);
}

}  // namespace vandoly
