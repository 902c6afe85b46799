local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct104.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('これは……獣の顔ですか。耳が二つ、ひげも\nある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('猫です！\u3000近所によく遊びに来る子がモデル\nなんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ちょっと、ひげが長すぎましたけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('かわいいと思いませんか？');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
