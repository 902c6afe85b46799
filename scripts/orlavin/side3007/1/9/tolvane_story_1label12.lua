local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('どうだい？\u3000さっきの味見のときより、もっ\nとおいしくできたと思うんだけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……おいしいです。さっきより、ずっと。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしてだろう。同じお団子なのに)');","KWA();","NAM('$OWNER');","NAR('口の中でほどける甘さに、思わず頬がゆるん\nだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('二人で作ったからかもしれませんね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……今の、ちょっと恥ずかしいことを言っ\nちゃったかも)');","KWA();","EEN('label13');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
