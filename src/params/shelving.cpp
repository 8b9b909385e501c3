#include "params/block_procedures.h"
