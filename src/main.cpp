// Process entry. (Start-up sequence arrives with the application module.)
int main() { return 0; }
