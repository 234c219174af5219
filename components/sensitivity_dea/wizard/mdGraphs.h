// The chart module of one DEA sensitivity wizard object: the priority wizard's charts, with the
// members in which this wizard's charts differ overridden here. Every form and dialog of the object
// draws with this one instance, so a grid setting made by one chart holds for the later ones.
#pragma once

#include <widgets/mdPlvGraphs.h>

namespace snddea {

class mdGraphs : public common::mdPlvGraphs {
};

} // namespace snddea
