#pragma once

#include "high/Window.h"
