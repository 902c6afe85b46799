local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('$OWNER');","NAR('わしは、この庭に暮らす一頭の馬である。主\nを背に乗せ、数多の戦場を駆けてきた。');","KWA();","NAM('$OWNER');","NAR('近ごろ主のそばにいる娘は、わしの毛並みを\n丁寧に梳いてくれる。……悪くない心地だ。');","KWA();","EEN('label3');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
