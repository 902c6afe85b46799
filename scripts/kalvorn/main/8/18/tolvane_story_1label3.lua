local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('謝れとは申しておらぬ。');","KWA();","NAM('カルヴォルン');","MES('なぜ来たのか、それを聞かせよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは……。');","KWA();","EEN('label4');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()
