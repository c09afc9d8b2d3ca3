#pragma once

#include "frame/Yaml.h"

#include <optional>

namespace content {

/// The numbers behind the names that sources use, by kind ("sound", "variable", "level").
class Names {
public:
    using Table = std::map<std::string, int, std::less<>>;

    /// Gives the name a fixed number. A name declared twice is an error, and so is a number pinned twice.
    void pin(std::string_view kind, const std::string& name, int number, const Yaml& where);
    /// Gives the name the lowest number of the range that is free once all are pinned, in the order of declaration.
    void assign(std::string_view kind, const std::string& name, int first, int last, const Yaml& where);
    /// Hands out the assigned numbers, and returns an error for each name that found none.
    std::vector<std::string> settle();

    std::optional<int> find(std::string_view kind, std::string_view name) const;
    const Table& all(std::string_view kind) const;

private:
    struct Request {
        std::string name;
        int first;
        int last;
    };
    struct Kind {
        Table numbers;
        std::map<int, std::string> owners;
        std::map<std::string, Yaml> places;
        std::vector<Request> requests;
    };
    Kind& declare(std::string_view kind, const std::string& name, const Yaml& where);

    std::map<std::string, Kind, std::less<>> m_kinds;
};

} // namespace content
