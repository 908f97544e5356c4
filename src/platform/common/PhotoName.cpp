/*
 * Formats the current local time, year first and down to the second, into a JPEG file name.
 */
#include "platform/common/PhotoName.h"

#include <ctime>

namespace tiffin {

std::string datedPhotoName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char name[64];
    std::strftime(name, sizeof name, "tiffin-time-%Y-%m-%d-%H%M%S.jpg", localtime_r(&now, &local));
    return name;
}

}  // namespace tiffin
