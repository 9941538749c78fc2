#pragma once

#include "gameplay/tails/Tail.h"
