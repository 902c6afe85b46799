local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e1_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ご、ごめんなさい！\u3000私のせいで……！');","KWA();","EEN('label8');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
