local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_sup.png","chara/qk_04_f8_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('しっ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……！');","KWA();","NAM('$OWNER');","NAR('唇に、ひやりとした指先がそっと押し当てら\nれた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
