#include <cstdio>

int main() {
    std::puts("zorvik");
    return 0;
}
