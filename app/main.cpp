// Entry point of the bedlock executable.
int main() { return 0; }
