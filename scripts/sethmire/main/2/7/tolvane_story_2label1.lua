local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('とにかく、今日は留守番をお願いします。皆\nさんも心配しますよ。');","KWA();","EEN('label2');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
