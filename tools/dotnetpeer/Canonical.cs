// The values of a record as text, one member a line ("Path.To.Member = value"), so that two readings
// compare with diff and a difference names the member. Only values count: a list's spare capacity,
// its change count and whether two members shared one object are not shown. Floats are shown by
// their bits, except that every NaN is "NaN": the game's JSON form keeps no NaN payload.
using System;
using System.Collections;
using System.Globalization;
using System.Linq;
using System.Reflection;
using System.Text;

public static class Canonical {
    public static string Of(object root) {
        var text = new StringBuilder();
        text.Append("record = ").Append(root == null ? "null" : root.GetType().FullName).Append('\n');
        if (root != null) Members(text, "", root);
        return text.ToString();
    }

    // Fields in declaration order, as the formatter writes them.
    public static FieldInfo[] Fields(Type type) {
        return type.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic)
            .OrderBy(f => f.MetadataToken)
            .ToArray();
    }

    static void Members(StringBuilder text, string prefix, object record) {
        foreach (FieldInfo field in Fields(record.GetType()))
            Value(text, prefix + field.Name, field.GetValue(record));
    }

    static void Value(StringBuilder text, string path, object value) {
        text.Append(path).Append(" = ");
        if (value == null) {
            text.Append("null\n");
            return;
        }
        Type type = value.GetType();
        if (value is string) {
            Quoted(text, (string)value);
            text.Append('\n');
        } else if (type.IsPrimitive) {
            text.Append(Scalar(value)).Append('\n');
        } else if (type.IsArray && type.GetArrayRank() == 2) {
            var matrix = (Array)value;
            int rows = matrix.GetLength(0), columns = matrix.GetLength(1);
            text.Append(type.GetElementType().Name).Append('[').Append(rows).Append(',').Append(columns).Append(']');
            for (int i = 0; i < rows; i++) {
                text.Append(" {");
                for (int j = 0; j < columns; j++) text.Append(j == 0 ? "" : " ").Append(Scalar(matrix.GetValue(i, j)));
                text.Append('}');
            }
            text.Append('\n');
        } else if (type.IsArray || value is IList) {
            var items = (IList)value;
            Type element = type.IsArray ? type.GetElementType() : type.GetGenericArguments()[0];
            text.Append(type.IsArray ? "" : "List<").Append(element.Name).Append(type.IsArray ? "" : ">");
            text.Append('[').Append(items.Count).Append(']');
            if (element.IsPrimitive) {
                foreach (object item in items) text.Append(' ').Append(Scalar(item));
                text.Append('\n');
            } else {
                text.Append('\n');
                for (int i = 0; i < items.Count; i++) Value(text, path + "[" + i + "]", items[i]);
            }
        } else {
            text.Append(type.FullName).Append('\n');
            Members(text, path + ".", value);
        }
    }

    static string Scalar(object value) {
        if (value is float) {
            float f = (float)value;
            if (float.IsNaN(f)) return "NaN";
            int bits = BitConverter.ToInt32(BitConverter.GetBytes(f), 0);
            return "0x" + bits.ToString("X8") + "(" + f.ToString("R", CultureInfo.InvariantCulture) + ")";
        }
        if (value is bool) return (bool)value ? "true" : "false";
        return Convert.ToString(value, CultureInfo.InvariantCulture);
    }

    // ASCII only: every other UTF-16 unit as \uXXXX, so a changed accent or surrogate shows.
    static void Quoted(StringBuilder text, string s) {
        text.Append('"');
        foreach (char c in s) {
            if (c == '"' || c == '\\') text.Append('\\').Append(c);
            else if (c < 0x20 || c > 0x7e) text.Append("\\u").Append(((int)c).ToString("x4"));
            else text.Append(c);
        }
        text.Append('"');
    }
}
