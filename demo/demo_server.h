#pragma once
#include "store/server_store.h"

namespace vorkan::demo {

// Writes the demo server folder's data into the store's folder, which must
// exist. Stops at the first refused write.
Status writeDemoServer(ServerStore& store);

}  // namespace vorkan::demo
