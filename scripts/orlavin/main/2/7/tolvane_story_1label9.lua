local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、破片には触らないで。片づけは僕\nがやっておくから。');","KWA();","NAM('$OWNER');","NAR('時計に目をやると、もう家を出なければいけ\nない時刻だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません、お願いします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('急がないと、遅刻しちゃう……！');","KWA();","EEN('label10');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
