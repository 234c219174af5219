// The modal-window driver of the value-function wizard's tests: the one the wizard tests share.
#pragma once

#include <ModalDriver.h>

namespace curvana::test {
using orvex::test::WizardDriver;
}
