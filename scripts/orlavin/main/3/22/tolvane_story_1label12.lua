local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('傘……。わざわざ、持ってきてくれたんです\nか？');","KWA();","NAM('セスマイア');","MES('電話の声が、なんか元気なかったからさ。駅\nで待っててやろうと思ってよ。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAME、今日は散々な一日だったんだろ。\n顔に書いてあるぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかっちゃいますか。');","KWA();","EEN('label13');"] ]]
function story_1100030022()
	setupResource(a)
	startScript(b)
end
story_1100030022()
