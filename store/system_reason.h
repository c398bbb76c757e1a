#pragma once
// The reason the operating system gives for a refused file operation, in
// French for the messages shown to the user.
#include <string>
#include <system_error>

namespace vorkan {

// Common reasons get a French wording; others keep the system's own text. A
// failure that left no error code says that the system gave no reason.
std::string frenchReason(const std::error_code& error);

}  // namespace vorkan
