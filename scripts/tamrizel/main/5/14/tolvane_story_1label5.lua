local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct113.jpg","chara/qk_04bc_up.png","chara/qk_04_f8c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……無礼には、当たりませぬか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('当たりません。今の時代じゃ、普通のことで\nすから。');","KWA();","EEN('label6');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
