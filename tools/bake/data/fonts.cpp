// The game's own texts are set in Roboto.
#include "bake/kit/fontFiles.h"
#include "bake/oven/jobs.h"

namespace roamly::bake {

void bakeFonts(Jobs& jobs)
{
    jobs.addCopy("fonts/Roboto-Regular.ttf", fontFiles::robotoRegular);
    jobs.addCopy("fonts/Roboto-Bold.ttf", fontFiles::robotoBold);
}

} // namespace roamly::bake
