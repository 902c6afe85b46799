local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('案ずるな、$FIRSTNAME。この程度の女、俺一人\nで追い払える。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの手が、刀の柄に伸びる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('追い払っちゃだめです！\u3000お隣さんなんです\nから！');","KWA();","EEN('label6');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
