// Placeholder entry; replaced by the command line and batch driver.
int main() { return 1; }
