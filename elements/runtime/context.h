#pragma once

#include <vector>

#include "elements/runtime/init_man.h"
#include "elements/runtime/link.h"
#include "toolkit/services.h"
#include "toolkit/toolkit.h"

class THIMainForm;

// What every element of a scheme shares: the window system and the system's
// services, the scheme-wide event switch, the deferred-initialisation list, and the scheme's main
// windows, through which an element that is given a window's handle as an
// integer reaches the window. The scheme owns it.
struct ElementContext {
  tk::Toolkit& toolkit;
  tk::Services& services;
  EventSwitch& events;
  TInitMan& initMan;
  std::vector<THIMainForm*> mainForms = {};
};
