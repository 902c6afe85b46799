local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f2_lg_r.png","chara/qk_01e_lg_l.png","chara/qk_01_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('はい。及ばずながら、私の知ることはすべて\nお役立てください。');","KWA();","NAM('カルヴォルン');","MES('うむ。頼りにしておるぞ。');","KWA();","NAM('榊');","MES('それから、ひとつ申し上げたいことが。皆様\nのお召し物のことです。');","KWA();","EEN('label9');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
