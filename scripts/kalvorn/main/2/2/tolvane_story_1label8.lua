local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('家で留守番をお願いします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私がいない間、この家を守ってくれる人が必\n要なんです。');","KWA();","EEN('label9');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
