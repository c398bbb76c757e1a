/*
 * Writes the demo server once into a static TempServer shared by every caller.
 */
#include "demo_folder.h"

#include "demo_server.h"

namespace vorkan::test {

TempServer& demoFolder() {
    static TempServer folder;
    static const bool written = demo::writeDemoServer(folder.store()).ok();
    EXPECT_TRUE(written);
    return folder;
}

}  // namespace vorkan::test
