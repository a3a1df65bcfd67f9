// Entry point of varnholt2; the headless runner and the desktop window come next.
int main() { return 0; }
