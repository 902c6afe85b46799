local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('皆、今宵から支度にかかれ。七日後の夜、我\nらは帰る。');","KWA();","NAM('$OWNER');","NAR('その言葉で、長い夜の軍議はようやく終わっ\nた。');","KWA();","EEN('NULL');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
