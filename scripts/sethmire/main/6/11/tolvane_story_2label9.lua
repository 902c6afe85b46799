local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは笑いながら、居間を後にし\nた。');","KWA();","NAM('$OWNER');","NAR('残された窓の外では、嵐がますます強くなっ\nている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(気のせい、だよね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嵐の夜は、気をつけたほうがいい……榊さ\nんの言葉)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(胸がざわつくのは、どうしてだろう。嵐の\nせいだけじゃない気がする)');","KWA();","EEN('label10');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
