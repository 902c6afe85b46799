local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f10_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('承知いたしました。十年ぶりの軍議に列せら\nれること、身に余る光栄です。');","KWA();","NAM('榊');","MES('ですがカルヴォルン殿、ひとつだけ。この時\n代では、刀を抜けばそれだけで捕まります。');","KWA();","EEN('label9');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
