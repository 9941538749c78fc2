#pragma once

#include "gameplay/fins/Fin.h"
