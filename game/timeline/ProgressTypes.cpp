// Registration of the progress measurements, their composites, conditions,
// triggers and listeners.
#include "engine/core/TypeRegistry.h"
#include "game/timeline/AdditiveProgressProvider.h"
#include "game/timeline/AndProgressProvider.h"
#include "game/timeline/AndProgressTrigger.h"
#include "game/timeline/CompositeProgressProviderChildrenSetter.h"
#include "game/timeline/OrProgressProvider.h"
#include "game/timeline/OrProgressTrigger.h"
#include "game/timeline/ProgressListener.h"
#include "game/timeline/ProgressProviderCondition.h"
#include "game/timeline/ProgressProviderContainer.h"
#include "game/timeline/ProgressProviderTrigger.h"
#include "game/timeline/ProgressSpeedTrigger.h"
#include "game/timeline/ReverseProgressProvider.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// ---- the contract and its composites ----
const TypeRegistration<ProgressProvider, Behaviour> progressProviderType("ProgressProvider", [](auto& t) {
  // Namespace-scope constants in one file are initialised from top to bottom, so a base has to
  // stand above the types that name it as their second template argument. Each string is a
  // registered name kept apart from the member pointer beside it: renaming the member does not
  // change the string, and the two have to be kept in step by hand.
  t.field("delayBeforeFinish", &ProgressProvider::delayBeforeFinish)
      .field("ignoredByParentCompositeProgressProvider", &ProgressProvider::ignoredByParentCompositeProgressProvider);
});
// The children list is registered once, at the level where the member is declared; the And, Or and
// Additive composites below name this type as their base and do not list it again.
const TypeRegistration<CompositeProgressProvider, ProgressProvider> compositeProgressProviderType(
    "CompositeProgressProvider", [](auto& t) { t.field("providers", &CompositeProgressProvider::providers); });
// Without a lambda a type is registered by name and base alone, which fits a type with no field of
// its own to list.
const TypeRegistration<AndProgressProvider, CompositeProgressProvider> andProgressProviderType("AndProgressProvider");
// Unlike the And and Additive composites, this one lists a field of its own, leniency, beside the
// providers of its base.
const TypeRegistration<OrProgressProvider, CompositeProgressProvider> orProgressProviderType(
    "OrProgressProvider", [](auto& t) { t.field("leniency", &OrProgressProvider::leniency); });
const TypeRegistration<AdditiveProgressProvider, CompositeProgressProvider> additiveProgressProviderType(
    "AdditiveProgressProvider");
// Based on ProgressProvider directly and not on the composite, because it wraps a single provider
// and has no list.
const TypeRegistration<ReverseProgressProvider, ProgressProvider> reverseProgressProviderType(
    "ReverseProgressProvider",
    [](auto& t) { t.field("progressProvider", &ReverseProgressProvider::progressProvider); });
// Registered under Behaviour, so it is not itself a progress measurement and cannot stand in for a
// provider.
const TypeRegistration<CompositeProgressProviderChildrenSetter, Behaviour> childrenSetterType(
    "CompositeProgressProviderChildrenSetter", [](auto& t) {
      using R = CompositeProgressProviderChildrenSetter;
      t.field("progressProviders", &R::progressProviders)
          .field("optionalCompositeProgressProvider", &R::optionalCompositeProgressProvider);
    });
// Also a plain Behaviour: it holds a reference to a provider without being one.
const TypeRegistration<ProgressProviderContainer, Behaviour> progressProviderContainerType(
    "ProgressProviderContainer",
    [](auto& t) { t.field("progressProvider", &ProgressProviderContainer::progressProvider); });

// ---- conditions ----
const TypeRegistration<ProgressCondition, Behaviour> progressConditionType("ProgressCondition");
// Names ProgressCondition as its base, so the field-less registration above has to stay, and stay
// first.
const TypeRegistration<ProgressProviderCondition, ProgressCondition> progressProviderConditionType(
    "ProgressProviderCondition", [](auto& t) {
      t.field("progressProvider", &ProgressProviderCondition::progressProvider)
          .field("threshold", &ProgressProviderCondition::threshold);
    });

// ---- triggers ----
const TypeRegistration<ProgressTrigger, Behaviour> progressTriggerType("ProgressTrigger", [](auto& t) {
  // Both members belong to the base trigger, so the derived triggers below list just what they
  // add.
  t.field("listeners", &ProgressTrigger::listeners).field("inRange", &ProgressTrigger::inRange);
});
const TypeRegistration<ProgressProviderTrigger, ProgressTrigger> progressProviderTriggerType(
    "ProgressProviderTrigger", [](auto& t) {
      using R = ProgressProviderTrigger;
      t.field("progress", &R::progress)
          .field("progressRange", &R::progressRange)
          .field("progressProvider", &R::progressProvider)
          .field("reverse", &R::reverse);
    });
// An intermediate base without listed fields; the And and Or triggers below hang from it.
const TypeRegistration<CompositeProgressTrigger, ProgressTrigger> compositeProgressTriggerType(
    "CompositeProgressTrigger");
const TypeRegistration<AndProgressTrigger, CompositeProgressTrigger> andProgressTriggerType("AndProgressTrigger");
const TypeRegistration<OrProgressTrigger, CompositeProgressTrigger> orProgressTriggerType("OrProgressTrigger");
const TypeRegistration<ProgressSpeedTrigger, ProgressTrigger> progressSpeedTriggerType(
    "ProgressSpeedTrigger", [](auto& t) {
      // Just the source and the limit are listed. The tick and frame counters and the delayedLeave
      // handle are running state that starts from the defaults in the class.
      t.field("progressProvider", &ProgressSpeedTrigger::progressProvider)
          .field("maxProgressPerTenthOfSecond", &ProgressSpeedTrigger::maxProgressPerTenthOfSecond);
    });

// ---- listeners ----
const TypeRegistration<ProgressListener, Behaviour> progressListenerType("ProgressListener", [](auto& t) {
  using R = ProgressListener;
  // The chain ends with an operation, which registers the member function tick by name, where the
  // entries before it register data members.
  t.field("listeners", &R::listeners)
      .field("progressProvder", &R::progressProvder)
      .field("offset", &R::offset)
      .field("multiplier", &R::multiplier)
      .field("ease", &R::ease)
      .field("updateType", &R::updateType)
      .field("applyTimeScale", &R::applyTimeScale)
      .operation("tick", &R::tick);
});

}  // namespace
}  // namespace vandoly
