#pragma once

#include "frame/Yaml.h"

#include <functional>
#include <optional>

namespace content::ui {

struct Pair {
    double x = 0;
    double y = 0;
};

/// A widget's rectangle in the coordinates of its children.
struct Box {
    Pair corner;
    Pair size;
};

/// What the values of a layout may refer to: parameters, loop variables and the edges of the parent.
struct Scope {
    Parameters variables;
    /// Asked only when a value names an edge, because the answer may take reading a picture.
    std::function<std::optional<Box>()> parent;

    /// The scalar with its `{{name}}` marks replaced.
    Yaml resolve(const Yaml& scalar) const;
    std::string text(const Yaml& scalar) const { return resolve(scalar).text(); }
    /// Works out arithmetic such as "right - 20 * (i + 1)".
    double number(const Yaml& formula) const;
    /// Two formulas in a list, or one that stands for both.
    Pair pair(const Yaml& value) const;
};

} // namespace content::ui
