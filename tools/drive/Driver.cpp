#include "drive/Driver.h"
// TODO: the driver
