local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('オルラヴィン、軽口は慎みなさい。');","KWA();","NAM('タムリゼル');","MES('カルヴォルン、急ぎの用とは何です。敵の気\n配でもありましたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(敵って……。この家、普通の住宅街にある\nんだけどな)');","KWA();","EEN('label5');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
