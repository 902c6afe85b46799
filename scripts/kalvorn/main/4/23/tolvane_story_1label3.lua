local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_m.png","chara/qk_01_f8_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('探したぞ。この城は、どこもかしこも似たよ\nうな部屋ばかりだ。');","KWA();","NAM('カルヴォルン');","MES('受付の者に尋ねたら、ここだと教えられた。');","KWA();","EEN('label4');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
