/*
 * Maps names to numbers in two steps: pin() fixes a number at once and assign() queues a request,
 * then settle() serves the queue from what the pins left free. Until settle() has run, find() and
 * all() do not show the assigned names.
 */
#include "frame/Names.h"

#include <fmt/core.h>

namespace content {

Names::Kind& Names::declare(std::string_view kind, const std::string& name, const Yaml& where)
{
    Kind& entry = m_kinds[std::string(kind)];
    // Pinned and assigned names share `places`, so one name cannot be both within a kind.
    const auto [place, added] = entry.places.emplace(name, where);
    if (!added)
        where.fail(fmt::format("the {} '{}' is already declared at {}", kind, name, place->second.where()));
    return entry;
}

void Names::pin(std::string_view kind, const std::string& name, int number, const Yaml& where)
{
    Kind& entry = declare(kind, name, where);
    const auto [owner, added] = entry.owners.emplace(number, name);
    if (!added)
        where.fail(fmt::format("{} number {} already belongs to '{}'", kind, number, owner->second));
    entry.numbers[name] = number;
}

void Names::assign(std::string_view kind, const std::string& name, int first, int last, const Yaml& where)
{
    declare(kind, name, where).requests.push_back({name, first, last});
}

std::vector<std::string> Names::settle()
{
    std::vector<std::string> errors;
    for (auto& [kind, entry] : m_kinds) {
        // Taking the requests out of the entry keeps a second call from handing out numbers again.
        for (const Request& request : std::exchange(entry.requests, {})) {
            int number = request.first;
            // With a range of 1 to 3 and 2 pinned, three requests get 1, 3 and an error, as the
            // third search ends at 4.
            while (entry.owners.contains(number))
                ++number;
            if (number > request.last) {
                errors.push_back(fmt::format("{}: no {} number from {} to {} is left for '{}'",
                                             entry.places.at(request.name).where(), kind, request.first, request.last,
                                             request.name));
                continue;
            }
            entry.owners[number] = request.name;
            entry.numbers[request.name] = number;
        }
    }
    return errors;
}

std::optional<int> Names::find(std::string_view kind, std::string_view name) const
{
    const Table& table = all(kind);
    const auto found = table.find(name);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

const Names::Table& Names::all(std::string_view kind) const
{
    // Lets an unknown kind return a reference that stays valid, so find() can treat it like an
    // empty table.
    static const Table none;
    const auto found = m_kinds.find(kind);
    return found == m_kinds.end() ? none : found->second.numbers;
}

} // namespace content
