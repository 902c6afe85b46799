local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('留守番だと？\u3000この俺に、門番の真似事をせ\nよと言うのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('門番じゃなくて、留守を預かる大事なお役目\nです。');","KWA();","NAM('カルヴォルン');","MES('……大事な役目、か。物は言いようだな、\n$FIRSTNAME。');","KWA();","EEN('label10');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
