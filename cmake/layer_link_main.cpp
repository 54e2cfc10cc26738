// Linked with the whole of one layer's library and only the layers below it: a call up the layers
// leaves a symbol this program cannot find, and the build fails.
int main() {
    return 0;
}
