local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f8c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('嵐が来ます。我らがこの世へ来た、あの夜の\nような。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('台風……？');","KWA();","EEN('label4');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
