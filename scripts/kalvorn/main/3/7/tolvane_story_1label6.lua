local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('どうかな。あの人は、だめな原稿なら呼び出\nしたりしない。赤を入れて返すだけだ。');","KWA();","NAM('榊');","MES('わざわざ話があるってことは、言いたいこと\nがあるんだよ。');","KWA();","NAM('榊');","MES('君の書いたものに、ね。');","KWA();","NAM('榊');","MES('……って、あんまり慰めになってないか。');","KWA();","EEN('label7');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
