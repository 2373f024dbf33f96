// Holds the test programs' precompiled headers; compiles to nothing.
