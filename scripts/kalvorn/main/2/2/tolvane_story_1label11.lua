local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('考えておきます。');","KWA();","NAM('カルヴォルン');","MES('考える、だと？\u3000俺の申し出に、即座に応じ\nぬとは。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だって、いきなり会社についてくるなんて言\nわれても……。');","KWA();","EEN('label12');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
