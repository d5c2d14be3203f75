#include "platform/system/HomeFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    // A host started without a login environment may have no $HOME.
    const passwd* user = ::getpwuid(::getuid());
    if (user && user->pw_dir && user->pw_dir[0] == '/')
        return user->pw_dir;
    return {};
}
