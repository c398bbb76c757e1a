// Lays out the demo server folder given on the command line.
#include <filesystem>
#include <iostream>

#include "demo_server.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: vorkan_demo <dossier du serveur>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    vorkan::ServerStore store(folder);
    const auto written = vorkan::demo::writeDemoServer(store);
    if (!written) {
        std::cerr << written.message() << '\n';
        return 1;
    }
    return 0;
}
