local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_d_man8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('兄貴分');","MES('うちの若いのが、世話になったな。');","KWA();","NAM('兄貴分');","MES('お前、カルヴォルンとかいう成り上がりの身\n内だろ。派手に稼いでるって噂だぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんのことを、知ってる？)');","KWA();","EEN('label4');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
