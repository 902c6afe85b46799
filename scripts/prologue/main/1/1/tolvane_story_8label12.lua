local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01a_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('面白い。ならば、その捕り手とやらも斬るま\nでだ。');","KWA();","NAM('$OWNER');","NAR('そう言い捨てると、カルヴォルンさんは刀の\n柄に手をかけ、浴室を出ていった。');","KWA();","EEN('label13');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
