local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ほかの誰でもない、この俺だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だから、ここは私の家なんですってば！');","KWA();","NAM('$OWNER');","NAR('言い返してはみたものの、鋭い眼光に気圧さ\nれて、思わず後ずさってしまう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……このままじゃ、また押し切\nられちゃう)');","KWA();","EEN('label17');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
