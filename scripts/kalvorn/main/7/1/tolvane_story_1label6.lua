local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct04.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(一台だけ、残ってた……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません、乗せてください！');","KWA();","NAM('$OWNER');","NAR('客待ちをしていたタクシーに、私は駆け寄っ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お二人とも、早く乗ってください！');","KWA();","EEN('label7');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
