local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s024_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('家の前に停まっていたのは、見たこともない\nほど長い黒塗りの車だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こんな車、ドラマでしか知りません……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ドレスまで用意してあるなんて。セスマイ\nアさん、どんな顔で選んだんだろう)');","KWA();","EEN('label9');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
