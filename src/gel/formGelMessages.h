// The gel message window and the pages its callers fill in.
#pragma once

#include "gel/messages/PanelGelDensityAutoFindx.h"
#include "gel/messages/PanelGelEditSegValuesx.h"
#include "gel/messages/PanelGelRelativeMobilityx.h"
#include "gel/messages/PanelGelSequenceNamex.h"
#include "gel/messages/formGelMessages.h"
