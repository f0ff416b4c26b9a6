package cobridge.runtime;

import java.util.Map;

/**
 * Maps an ASSIGN name to a path as GnuCOBOL does at OPEN: a plain name is looked up in the
 * environment as DD_name, dd_name, then name (dots read as underscores), and its value is the path;
 * a name with a folder part maps that first part the same way ("$HOME/x" or "DIR/x"). Unmapped
 * relative names go under COB_FILE_PATH when it is set.
 */
public final class FileNames {
  private FileNames() {}

  /** The mapping of one name: the path, and the variable that gave it (or the name itself). */
  public static final class Mapping {
    public final String path;
    public final String source;

    Mapping(String path, String source) {
      this.path = path;
      this.source = source;
    }
  }

  public static Mapping map(String assignName, Map<String, String> environment) {
    String name = assignName.trim();
    int slash = name.indexOf('/');
    if (slash < 0 && !name.startsWith("$")) {
      String key = name.replace('.', '_');
      Mapping found = lookUp(key, environment);
      if (found != null) {
        return new Mapping(found.path, found.source);
      }
      return new Mapping(underFilePath(name, environment), key);
    }
    String first = slash < 0 ? name : name.substring(0, slash);
    String rest = slash < 0 ? "" : name.substring(slash);
    String key = first.startsWith("$") ? first.substring(1) : first;
    Mapping found = key.isEmpty() ? null : lookUp(key, environment);
    if (found != null) {
      return new Mapping(found.path + rest, found.source);
    }
    return new Mapping(underFilePath(name, environment), key);
  }

  private static Mapping lookUp(String key, Map<String, String> environment) {
    for (String variable : new String[] {"DD_" + key, "dd_" + key, key}) {
      String value = environment.get(variable);
      if (value != null && !value.isEmpty()) {
        return new Mapping(value, variable);
      }
    }
    return null;
  }

  private static String underFilePath(String name, Map<String, String> environment) {
    String folder = environment.get("COB_FILE_PATH");
    if (folder == null || folder.isEmpty() || name.startsWith("/")) {
      return name;
    }
    return folder.endsWith("/") ? folder + name : folder + "/" + name;
  }
}
