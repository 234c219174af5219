// Tells the user what the solver has to say: the iteration-limit message box and the beep of an empty
// ratio test, through the platform's message-box service.
#pragma once

#include <SimplexCore.h>

namespace simplo {

class UserNotifier final : public Notifier {
public:
    void iterationLimitReached() override;
    void beep() override;
};

} // namespace simplo
