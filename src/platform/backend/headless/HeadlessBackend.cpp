/*
 * Gives the frame loop a start that always succeeds and a constant frame length.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/Engine.h"

namespace platform {

bool HeadlessBackend::Initialize(Engine& /*engine*/) {
    return true;
}

float HeadlessBackend::BeginFrame(Engine& /*engine*/) {
    return FrameSeconds;
}

} // namespace platform
