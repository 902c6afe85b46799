local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('女性社員');","MES('読者アンケート、ダントツだって！\u3000すごい\nじゃない！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……一位、ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私の記事が？');","KWA();","NAM('$OWNER');","NAR('差し出された集計表の一番上に、確かに私が\n付けた題名が載っていた。');","KWA();","EEN('label9');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
