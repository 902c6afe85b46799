local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('参りましょう、蓮司。……では、行って参り\nます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('行ってらっしゃい。気をつけてくださいね。');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
