#pragma once

#include "frame/Yaml.h"

namespace content {

using Variables = std::map<std::string, double, std::less<>>;

/// Whether the value is a text that begins with "=".
bool isFormula(const Yaml& value);

/// The value of a formula such as "= 10 + 2 * row ^ 1.5": + - * / % ^, brackets, floor, round, min and max.
double evaluate(const Yaml& formula, const Variables& variables);

} // namespace content
