// The splash window shown while the program starts.
#pragma once

#include <platform/forms/Form.h>

namespace shell {

class frmStart : public platform::Form {
    Q_OBJECT
public:
    frmStart();
    // Keeps the window above every other, or lets it go, without moving or sizing it.
    void setTopmost(bool topmost);

protected:
    void onLoad() override;
};

} // namespace shell
