local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('沖のほうを、一隻の大きな船がゆっくりと横\n切っていく。');","KWA();","NAM('カルヴォルン');","MES('あれは、どこへ行く船だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('遠くの港か……もしかしたら、外国かもしれ\nませんね。');","KWA();","EEN('label2');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
