// The credits, and the licences that must travel with what the game borrows.
#include "bake/oven/jobs.h"

namespace roamly::bake {

void bakeCredits(Jobs& jobs)
{
    jobs.addCopy("CREDITS.md", jobs.content("../CREDITS.md"));
    for (const std::string licence : {"Apache-2.0", "GPL-3", "LGPL-3"})
        jobs.addCopy("licences/" + licence + ".txt", "/usr/share/common-licenses/" + licence);
}

} // namespace roamly::bake
