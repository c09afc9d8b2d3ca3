/*
 * Follows the chain of `like` keys from file to file, laying what has been merged so far over each
 * next base.
 */
#include "frame/Templates.h"

namespace content {

Yaml readWithTemplate(Job& job, const std::string& path)
{
    constexpr int kLongestChain = 16;
    Yaml merged = job.yaml(path);
    for (int length = 0; merged.has("like"); ++length) {
        const Yaml like = merged["like"];
        // Resolved against the file in which this `like` was written, which further along the
        // chain is not `path`.
        const std::string base = besides(like.file(), like.text());
        if (!job.exists(base))
            like.fail("there is no such file");
        if (length == kLongestChain)
            like.fail("the templates go round in a circle");
        // The used `like` has to go first; otherwise it would hide the base's own and the loop
        // would repeat it.
        merged = merged.without("like").over(job.yaml(base));
    }
    return merged;
}

} // namespace content
