#pragma once

#include "frame/Job.h"

namespace content {

/// Collects the groups of the emitter table.
class EmitterTable {
public:
    /// How a group that is written facing right is turned for the other facing.
    struct Mirror {
        bool offset = false;
        bool motion = false;
    };

    explicit EmitterTable(Job& job);

    /// The group's number. Equal groups are stored once.
    int add(std::span<const Yaml> emitters, Mirror mirror);
    void setLandingGroup(std::span<const Yaml> emitters);
    std::string bytes() const;

private:
    std::string compile(std::span<const Yaml> emitters, Mirror mirror) const;

    Job& m_job;
    std::vector<std::string> m_groups; ///< Empty where a number is still free.
};

/// The asset name of the particle system that an emitter names, without its ending.
std::string systemOf(const Yaml& emitter);

} // namespace content
