// The state of the command a flow is running, as far as the object base
// touches it: the step speeds that the centre-setting operations stop.
// The flows and their commands add the rest.
#pragma once

struct cCommandState {
  double m_dStepX = 0;  // x step speed of a moving command (dots per pass)
  double m_dStepY = 0;
};
