// Centring a wizard's page: the page is loaded first (its Load runs, and with it the events the page
// raises when it loads), then placed in the middle of the screen's available area.
#pragma once

namespace platform {
class Form;
}

namespace common {

void Center(platform::Form& form);

} // namespace common
