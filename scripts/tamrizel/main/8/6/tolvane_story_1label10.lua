local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('はい、これ。撮影の仕事の、最後のお給金だ\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな、受け取れません。オルラヴィンさん\nが働いたお金です。');","KWA();","EEN('label11');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
