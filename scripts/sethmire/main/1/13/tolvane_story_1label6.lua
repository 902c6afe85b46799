local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":["sound/qk_02_01_06.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('おーい、$FIRSTNAMEちゃん？\u3000男の前でうとう\nとするなんて、無防備すぎるぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ね、寝てません。ちょっと目を閉じてた\nだけです。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
