/*
 * Gives components their names for logs and passes changes of the enabled flag on to the engine.
 * The object pointer is null until a game object takes the component, so of these methods only
 * typeName() and setEnabled() work before that.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }
void Component::setName(std::string name) { gameObject_->setName(std::move(name)); }

std::string Component::typeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  std::string full = (status == 0 && demangled) ? demangled.get() : mangled;
  // Drop namespaces but keep template arguments intact: cut at the last "::" before any '<'.
  std::size_t limit = full.find('<');
  // In "eng::Pool<eng::Ball>" the search starts at the '<' and goes backwards, giving
  // "Pool<eng::Ball>".
  std::size_t cut = full.rfind("::", limit == std::string::npos ? std::string::npos : limit);
  return cut == std::string::npos ? full : full.substr(cut + 2);
}

std::string Component::callbackName(std::string_view callback) const {
  return typeName() + "." + std::string(callback) + " on '" + gameObject().name() + "'";
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before the object is live only the flag changes; activation reads it later.
  if (gameObject_ && gameObject_->isLive())
    if (Engine* e = Engine::tryCurrent()) e->enabledChanged(*this);
}

}  // namespace eng
