local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_l.png","chara/qk_01_f1_lg_l.png","chara/qk_04e_lg_r.png","chara/qk_04_f9_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('改めて、この屋敷を我らの本陣とする。');","KWA();","NAM('カルヴォルン');","MES('まずは町へ出て、この地の様子を検分する。\nタムリゼル、供をせよ。');","KWA();","EEN('label4');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
