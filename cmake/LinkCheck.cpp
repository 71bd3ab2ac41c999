// The program that one folder's library is linked into whole (cmake/QvTargets.cmake): it calls
// nothing, and it links only when every object of the library finds what it calls in the library
// itself or in the libraries of the folders below it.
int main()
{
    return 0;
}
