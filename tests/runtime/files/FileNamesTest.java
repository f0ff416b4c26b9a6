import cobridge.runtime.FileNames;
import java.util.Map;

/** ASSIGN names mapped as GnuCOBOL maps them at OPEN. */
final class FileNamesTest {
  private FileNamesTest() {}

  static void run(Expect expect) {
    expect.test("FileNames");
    String[][] cases = {
      // assign name, environment (k=v;k=v), path, variable or name looked up
      {"REPORT", "", "REPORT", "REPORT"},
      {"REPORT", "DD_REPORT=out/r.txt;dd_REPORT=no;REPORT=no", "out/r.txt", "DD_REPORT"},
      {"REPORT", "dd_REPORT=lower.txt;REPORT=no", "lower.txt", "dd_REPORT"},
      {"REPORT", "REPORT=plain.txt", "plain.txt", "REPORT"},
      {"IN.DAT", "DD_IN_DAT=mapped", "mapped", "DD_IN_DAT"},
      {"IN.DAT", "", "IN.DAT", "IN_DAT"},
      {"in-x.dat", "in-x_dat=yy", "yy", "in-x_dat"},
      {"  padded  ", "", "padded", "padded"},
      {"sub/in.dat", "sub=zz", "zz/in.dat", "sub"},
      {"sub/in.dat", "DD_sub=dd", "dd/in.dat", "DD_sub"},
      {"$HOME/in.dat", "HOME=/home/u", "/home/u/in.dat", "HOME"},
      {"sub/in.dat", "COB_FILE_PATH=data", "data/sub/in.dat", "sub"},
      {"IN.DAT", "COB_FILE_PATH=data/", "data/IN.DAT", "IN_DAT"},
      {"IN.DAT", "COB_FILE_PATH=data;DD_IN_DAT=direct", "direct", "DD_IN_DAT"},
      {"/abs/in.dat", "COB_FILE_PATH=data", "/abs/in.dat", ""},
      {"EMPTY", "DD_EMPTY=;EMPTY=used", "used", "EMPTY"},
    };
    for (String[] c : cases) {
      FileNames.Mapping mapping = FileNames.map(c[0], environment(c[1]));
      expect.equal("path of " + c[0] + " with " + c[1], c[2], mapping.path);
      expect.equal("source of " + c[0] + " with " + c[1], c[3], mapping.source);
    }
  }

  private static Map<String, String> environment(String text) {
    Map<String, String> env = new java.util.HashMap<>();
    for (String pair : text.split(";")) {
      int eq = pair.indexOf('=');
      if (eq > 0) {
        env.put(pair.substring(0, eq), pair.substring(eq + 1));
      }
    }
    return env;
  }
}
