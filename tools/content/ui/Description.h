#pragma once

#include "frame/Job.h"
#include "ui/Scope.h"

namespace content::ui {

/// The styles, components and motions that all layouts share, by name.
class Library {
public:
    explicit Library(Job& job);

    /// Absent if there is none.
    Yaml find(std::string_view name) const;

private:
    std::map<std::string, Yaml, std::less<>> m_definitions;
};

/// A widget or a motion as it is written, laid over everything that it says to `use`.
class Description {
public:
    /// `own` is a map, the name of a definition to use, or nothing.
    Description(const Library& library, const Yaml& own, Scope scope);

    /// Lays a definition under all the others.
    void addDefaults(const Yaml& definition);
    /// Fails on a key that is neither among these nor a parameter.
    void allowKeys(std::vector<std::string_view> keys) const;

    /// The topmost value of the key, with the marks of a scalar replaced. An empty text cancels what lies beneath.
    Yaml operator[](std::string_view key) const;
    /// Every value of the key, the lowest first.
    std::vector<Yaml> all(std::string_view key) const;
    double numberOr(std::string_view key, double fallback) const;

    /// The surrounding scope and the parameters.
    const Scope& scope() const { return m_scope; }

private:
    void addLayer(const Yaml& layer, int depth);
    void addUsed(const Yaml& name, int depth);
    void bindParameters();
    Yaml topmost(std::string_view key) const;

    const Library& m_library;
    std::vector<Yaml> m_layers; ///< The topmost first.
    std::vector<std::string> m_parameters;
    Scope m_scope;
};

} // namespace content::ui
