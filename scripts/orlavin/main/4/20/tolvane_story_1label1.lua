local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、灯りを消しますね。……最初から、\nゆっくり聞かせてください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お城にいた頃のオルラヴィンさんのこと、私\nはまだほとんど知らないから。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
