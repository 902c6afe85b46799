local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct238.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(……何も、書いてない)');","KWA();","NAM('$OWNER');","NAR('表を見ても、裏を返しても、便箋は真っ白な\nままだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(最後まで、何も言ってくれないんですか、\nセスマイアさん)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
