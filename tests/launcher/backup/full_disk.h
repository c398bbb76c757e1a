#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vorkan::test {

// A small file system of its own stands for a full disk; mounting it needs
// the rights that the tests have when run as root.
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        mounted_ =
            std::system(("mount -t tmpfs -o size=64k tmpfs '" + folder_.string() + "' 2>/dev/null").c_str()) == 0;
    }
    ~FullDisk() {
        if (mounted_) std::system(("umount '" + folder_.string() + "'").c_str());
    }
    bool mounted() const { return mounted_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace vorkan::test
