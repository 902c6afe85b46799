local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_01ad_lg_m.png","chara/qk_01_f7a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('馬上の武者が、雨の中で刀を抜き放った。');","KWA();","NAM('カルヴォルン');","MES('その者から、離れよ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この声……！');","KWA();","NAM('$OWNER');","NAR('聞き間違えるはずのない、あの声だった。');","KWA();","EEN('label2');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()
