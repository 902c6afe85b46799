local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('大騒ぎ、か。目に浮かぶよ。');","KWA();","NAM('榊');","MES('でも、四人の面倒を見るのは大変だろう。食\n費だって馬鹿にならない。');","KWA();","NAM('榊');","MES('$LASTNAMEさん、無理してるんじゃない？');","KWA();","EEN('label16');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
