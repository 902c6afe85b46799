local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_04da_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('どうして、こんなところで刀なんか……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それに、この時代では、刀を持ち歩くのは禁\nじられているんですよ。');","KWA();","EEN('label2');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
