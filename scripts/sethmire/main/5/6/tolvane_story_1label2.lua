local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct215.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(写真……？)');","KWA();","NAM('$OWNER');","NAR('開いてみると、夕焼けに染まった海の写真が\n一枚、添えられていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(傾いてるし、端っこにはセスマイアさんの\n指まで写ってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、きれい……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんも今、この夕焼けを見てる\nんだ)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
