local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s032_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よし！\u3000……ほら、見ろよ。この木、でっけ\nえだろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当……。見上げていると、空が隠れちゃい\nそうですね。');","KWA();","EEN('label6');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
