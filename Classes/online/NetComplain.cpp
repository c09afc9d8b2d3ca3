/*
 * Queues feedback and joins it into two texts of equal order, so that the first contact belongs to
 * the first complaint.
 */
#include "online/NetComplain.h"

namespace game {
namespace {

// `part` picks the field: entries a and b give "PS:aPS:b", an empty queue an empty text.
std::string joined(const std::vector<NetComplain::Entry>& entries, std::string NetComplain::Entry::*part)
{
    std::string text;
    for (const NetComplain::Entry& entry : entries)
        text += "PS:" + entry.*part;
    return text;
}

} // namespace

void NetComplain::addNewComplain(std::string text, std::string contact)
{
    bNeedUpdate = true;
    if (entries.size() >= kCapacity)
        entries.erase(entries.begin());
    entries.push_back({std::move(text), std::move(contact)});
}

void NetComplain::cleanComplain()
{
    entries.clear();
    bNeedUpdate = false;
}

std::string NetComplain::getComplain() const
{
    return joined(entries, &Entry::strComplain);
}

std::string NetComplain::getQQ() const
{
    return joined(entries, &Entry::strQQ);
}

} // namespace game
