#include <cstdio>

int main()
{
    std::puts("Lumetra 5.30: plans the installation of a video projector in front of a projection screen.");
    return 0;
}
