// Kelvara: the desktop host. Everything happens in run().
#include "app/run.h"

int main(int argc, char** argv) { return kelvara::run(argc, argv); }
