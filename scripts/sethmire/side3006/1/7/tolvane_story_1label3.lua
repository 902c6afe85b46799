local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg","chara/qk_d_woman_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('店員');","MES('いらっしゃいませ。よろしければ、ご試食い\nかがですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいんですか？');","KWA();","EEN('label4');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
