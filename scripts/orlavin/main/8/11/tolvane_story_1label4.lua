local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ええ、少し。知り合いを、見送っていたもの\nで。');","KWA();","NAM('$OWNER');","NAR('編集長の様子は、いつもと何も変わらない。');","KWA();","NAM('$OWNER');","NAR('変わってしまったのは、たぶん、俺の知って\nいる世界のほうだ。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
