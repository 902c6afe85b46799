local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(まだ顔が熱い。あんなに近くで誰かに見つ\nめられたのは初めてかも)');","KWA();","NAM('$OWNER');","NAR('ようやく立ち上がると、ほかの三人がそろっ\nてこちらを見ていることに気づいた。');","KWA();","EEN('label2');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
