local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e1_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ち、近いです！\u3000離れてください……！');","KWA();","EEN('label15');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
