/*
 * Builds object trees from a builder function and keeps templates by name. Instantiate runs the
 * builder between BeginConstruction and EndConstruction of the current runtime. Copies of a
 * template share one builder, which is also what equality compares.
 */
#include "engine/core/Template.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// An empty builder is stored as null, which makes the template test false and Instantiate return
// null.
Template::Template(std::string name, Builder build)
    : name_(std::move(name)), build_(build ? std::make_shared<const Builder>(std::move(build)) : nullptr) {}

GameObject* Template::Instantiate(GameObject* parent) const {
    if (!build_) {
        return nullptr;
    }
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        throw std::logic_error("Template::Instantiate needs a running runtime");
    }
    runtime->BeginConstruction();
    GameObject* root = GameObject::Create(name_, parent);
    // A standard exception is logged and swallowed here so that EndConstruction still runs; the
    // caller then gets the partly built root.
    try {
        (*build_)(*root);
    } catch (const std::exception& error) {
        Log::Error("building " + name_ + " failed: " + error.what());
    }
    runtime->EndConstruction(*root);
    return root;
}

void TemplateLibrary::Register(Template entry) {
    // Copied first, because the entry is moved from on the next line.
    const std::string name = entry.Name();
    templates_[name] = std::move(entry);
}

Template TemplateLibrary::Find(std::string_view name) const {
    auto found = templates_.find(name);
    return found != templates_.end() ? found->second : Template{};
}

bool TemplateLibrary::Has(std::string_view name) const { return templates_.find(name) != templates_.end(); }

}  // namespace engine
