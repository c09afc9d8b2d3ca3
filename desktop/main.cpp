/*
 * Hands the command line and `game::createApplication` to `desktop::run`.
 */
#include "desktop/Desktop.h"

#include "platform/scene/Application.h"

int main(int argc, char** argv)
{
    return desktop::run(argc, argv, game::createApplication);
}
