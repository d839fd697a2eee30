#include "platform/log/Log.h"

int main() {
    platform::Log::Info("castle-defence");
    return 0;
}
