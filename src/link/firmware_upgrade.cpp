// The start-upgrade command. UI thread.
#include "link/firmware_upgrade.h"

#include "link/wall_command.h"
#include "link/wall_link.h"

// Looks up the current link and broadcasts one frame through it; without a link nothing happens.
void StartFirmwareUpgrade()
{
    if (vx::WallLink* link = vx::WallLink::Current())
        link->SendWallCommand(0, uint8_t(AddressMode::Broadcast), vx::WallCommandText(WallCommand::StartUpgrade));
}
