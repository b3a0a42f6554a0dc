// Every resource id in one include: dialog templates, controls, commands and texts.
// Plain constants, usable from any thread.
#pragma once

#include "res/command_ids.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"
#include "res/string_ids.h"
