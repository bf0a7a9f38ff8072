int main() { return 1; }  // TODO: the command line
