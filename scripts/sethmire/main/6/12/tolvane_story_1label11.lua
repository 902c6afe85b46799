local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s020_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('出かける前に、自動販売機でお茶を買った。');","KWA();","NAM('$OWNER');","NAR('窓の外では、風に吹かれた雨が、ガラスを斜\nめに叩いている。');","KWA();","NAM('$OWNER');","NAR('台風は、もうすぐそこまで来ているのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜、セスマイアさんと一緒に、ゆっくり\n夕ごはんを食べられたらいいな)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
