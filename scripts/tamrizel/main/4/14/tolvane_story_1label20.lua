local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_sup.png","chara/qk_04_f20c_sup.png"],"sounds":["sound/qk_04_04_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('……少し酔いましたね。今のは、聞かなかっ\nたことにしてください。');","KWA();","NAM('$OWNER');","NAR('目を伏せたタムリゼルさんの頬は、明かりの\nせいだけではなく赤かった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞かなかったことになんて、できないよ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(愛おしいって、言ってくれた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この家での毎日を。……私と過ごす日々を)');","KWA();","STO('0');","EEN('NULL');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
