local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('四百年の時を越えて、殿のもとへ、我らは戻\nる。');","KWA();","NAM('カルヴォルン');","MES('これを祝わずして、何を祝う。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……そうですよね。本当に、おめでとうござ\nいます。');","KWA();","EEN('label5');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
