/*
 * One job writes the file that fontFile() names, unchanged.
 */
#include "font/Font.h"

#include "frame/Svg.h"

namespace content {

void planFont(Plan& plan)
{
    plan.job("font", [](Job& job) { job.write("fontlib/thght.ttf", job.read(fontFile())); });
}

} // namespace content
