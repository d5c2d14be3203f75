#include "platform/system/HomeFolder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

// No entry needs this much; a lookup that still wants more is given up.
constexpr size_t kLargestEntryBytes = 1 << 20;

// The home folder in the user's password entry; empty when there is none.
// Reentrant, since the loading thread and the GUI thread may both ask.
std::string homeOfUsersEntry()
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 1024);
    passwd entry{};
    passwd* user = nullptr;
    int error = 0;
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &user)) == ERANGE
           && buffer.size() < kLargestEntryBytes)
        buffer.resize(buffer.size() * 2);
    if (error != 0 || !user || !user->pw_dir || user->pw_dir[0] != '/')
        return {};
    return user->pw_dir;
}

} // namespace

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    // A host started without a login environment may have no $HOME.
    return homeOfUsersEntry();
}
