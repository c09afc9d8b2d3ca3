/*
 * Resolves a map of the source together with the shared definitions it names under `use`. A
 * Description keeps these as a stack of layers, the own map first, and a lookup takes the first
 * layer that has the key. The constructor stacks the layers before it binds the parameters,
 * because any layer may declare some or give their values. Later lookups are resolved in the scope
 * that holds them.
 */
#include "ui/Description.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

namespace content::ui {
namespace {

// A cycle of uses is noticed by its depth alone, so an honest chain of 17 nested uses is refused
// too.
constexpr int kMaxUseDepth = 16;

} // namespace

Library::Library(Job& job)
{
    for (const char* folder : {"ui/styles", "ui/components"}) {
        for (const auto& path : job.files(folder, ".yaml")) {
            for (const auto& [name, definition] : job.yaml(path).entries()) {
                // Styles and components share one set of names, so a name can be defined only once
                // across both folders.
                const auto [first, isNew] = m_definitions.emplace(name, definition);
                if (!isNew)
                    definition.fail(fmt::format("is already defined at {}", first->second.where()));
            }
        }
    }
}

Yaml Library::find(std::string_view name) const
{
    const auto found = m_definitions.find(name);
    return found == m_definitions.end() ? Yaml() : found->second;
}

Description::Description(const Library& library, const Yaml& own, Scope scope)
    : m_library(library), m_scope(std::move(scope))
{
    if (own.isScalar())
        addUsed(own, 0);
    else if (own)
        addLayer(own, 0);
    bindParameters();
}

void Description::addDefaults(const Yaml& definition)
{
    addLayer(definition, 0);
}

void Description::addLayer(const Yaml& layer, int depth)
{
    if (!layer.isMap())
        layer.fail("must be a map");
    m_layers.push_back(layer);
    if (!layer.has("use"))
        return;
    const auto names = layer["use"].oneOrMany();
    // Backwards, so that the last name wins: `use: [a, b]` stacks the own map, then b with all it
    // uses, then a.
    std::for_each(names.rbegin(), names.rend(), [&](const Yaml& name) { addUsed(name, depth); });
}

void Description::addUsed(const Yaml& name, int depth)
{
    const Yaml definition = m_library.find(m_scope.text(name));
    if (!definition)
        name.fail("is not in ui/styles or ui/components");
    if (depth == kMaxUseDepth)
        name.fail("uses itself");
    addLayer(definition, depth + 1);
}

void Description::bindParameters()
{
    // Values are read in the surrounding scope, so that a component can hand on a parameter under the same name.
    Parameters bound;
    // The lowest layer comes first, so where two layers declare the same parameter, the fallback
    // of the upper one overwrites the other.
    for (const Yaml& declared : all("params")) {
        for (const auto& [name, fallback] : declared.entries()) {
            const Yaml given = topmost(name);
            // A parameter whose fallback is not a scalar is a required one.
            if (!given && !fallback.isScalar())
                m_layers.front().fail(fmt::format("needs a value for '{}'", name));
            bound[name] = m_scope.text(given ? given : fallback);
        }
    }
    for (auto& [name, value] : bound) {
        m_parameters.push_back(name);
        m_scope.variables[name] = std::move(value);
    }
}

void Description::allowKeys(std::vector<std::string_view> keys) const
{
    keys.insert(keys.end(), {"use", "params"});
    // Parameters are given as plain keys beside the others, so their names must be allowed too.
    keys.insert(keys.end(), m_parameters.begin(), m_parameters.end());
    for (const Yaml& layer : m_layers)
        layer.allowKeys(keys);
}

Yaml Description::topmost(std::string_view key) const
{
    const auto layer = std::ranges::find_if(m_layers, [&](const Yaml& each) { return each.has(key); });
    return layer == m_layers.end() ? Yaml() : (*layer)[key];
}

Yaml Description::operator[](std::string_view key) const
{
    const Yaml value = m_scope.resolve(topmost(key));
    // An empty text counts as absent, so a parameter that is empty by default leaves its key
    // unset.
    return value.isScalar() && value.text().empty() ? Yaml() : value;
}

std::vector<Yaml> Description::all(std::string_view key) const
{
    std::vector<Yaml> values;
    for (const auto& layer : m_layers | std::views::reverse) {
        if (layer.has(key))
            values.push_back(layer[key]);
    }
    return values;
}

double Description::numberOr(std::string_view key, double fallback) const
{
    const Yaml value = (*this)[key];
    return value ? m_scope.number(value) : fallback;
}

} // namespace content::ui
