local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('いいえ。今日のあなたを見て、そう思いまし\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","NAM('タムリゼル');","MES('己の足で立てる方を、いつまでも支えていて\nは、かえって無礼というもの。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('無礼なんかじゃ、ありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、胸がこんなにざわざわするんだ\nろう)');","KWA();","NAM('$OWNER');","NAR('傘を打つ雨の音が、急に大きくなった気がし\nた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
