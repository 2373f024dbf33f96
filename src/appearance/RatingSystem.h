#pragma once
#include "appearance/rating/RatingSystem.h"  // older include path of the finish rating
