local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならば、なおのこと急がねばならん。');","KWA();","NAM('カルヴォルン');","MES('帰る日が来る前に、我が社で一つ、大きな仕\n事を片づける。');","KWA();","NAM('カルヴォルン');","MES('町じゅうの引っ越しを、まとめて請け負うの\nだ。');","KWA();","NAM('カルヴォルン');","MES('その稼ぎを、家主に残していく。');","KWA();","EEN('label2');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
