local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('渡されたのは、『秋の装い\u3000ブランド取材』\nと題された企画書だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ファッションの記事……？\u3000お城の特集じゃ\nないんですか？');","KWA();","EEN('label5');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
