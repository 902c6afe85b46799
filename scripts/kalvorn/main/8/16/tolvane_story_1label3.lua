local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('風の音が、耳元でごうごうと鳴っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……！');","KWA();","NAM('$OWNER');","NAR('叫んだ声も、すぐに闇へと呑まれていった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
