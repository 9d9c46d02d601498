#include "drills/hundred_square/word_problem_board.h"
