#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A file system of a few pages mounted on a folder for as long as it lives,
// either filled up or read-only: a target that fails as a full disk or a
// read-only medium does. Mounting needs root rights; where the system refuses,
// isMounted() is false and whyNot() says why.
class SmallFileSystem {
public:
    enum class State { Full, ReadOnly };

    SmallFileSystem(const std::string& folder, State state) : folder(folder)
    {
        std::filesystem::create_directories(folder);
        const unsigned long flags = state == State::ReadOnly ? MS_RDONLY : 0;
        if (::mount("tmpfs", folder.c_str(), "tmpfs", flags, "size=64k,mode=0777") != 0) {
            refusal = std::strerror(errno);
            return;
        }
        mounted = true;
        if (state == State::Full) {
            std::ofstream filler(folder + "/filler", std::ios::binary);
            const std::vector<char> block(4096, 'x');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush())
                continue;
        }
    }
    ~SmallFileSystem()
    {
        if (mounted)
            ::umount2(folder.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool isMounted() const { return mounted; }
    std::string whyNot() const { return "cannot mount a small file system here (" + refusal + "); it needs root rights"; }

private:
    std::string folder;
    bool mounted = false;
    std::string refusal;
};
