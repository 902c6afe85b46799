local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('木の一本で騒ぐな。稽古には斬る物が要る。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('人の家の木を斬らないでください！');","KWA();","EEN('label3');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
