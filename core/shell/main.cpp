// Program entry of kelvoryn.

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  return 0;
}
