local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_03ac_up.png","chara/qk_03_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ほら、$FIRSTNAME。カルヴォルンは、上にいる\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……上に、カルヴォルンさんが。');","KWA();","EEN('label8');"] ]]
function story_1100060023()
	setupResource(a)
	startScript(b)
end
story_1100060023()
