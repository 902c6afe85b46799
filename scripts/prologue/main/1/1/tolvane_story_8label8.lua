local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01a_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('安心したのも束の間、今度は家のどこかで、\nどすんと何かがぶつかる音がした。');","KWA();","NAM('カルヴォルン');","MES('……今の音は何だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ま、まだ何かあるんですか……！？');","KWA();","EEN('label9');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
