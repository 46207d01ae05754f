// Process-start values of the windows' own static properties.
#pragma once

void resetWindowStatics();
