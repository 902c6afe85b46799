local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('その意気です。電子レンジが済んだら、次は\n湯沸かしの器具ですね。');","KWA();","NAM('榊');","MES('火を使わずに湯が沸く仕組みは……少し長く\nなりますよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これは、夜中までかかりそう)');","KWA();","EEN('label8');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
