#pragma once

// Days since 30 December 1899, the time of day as the fraction; 0 stands for a time that
// could not be converted.
using TDateTime = double;
