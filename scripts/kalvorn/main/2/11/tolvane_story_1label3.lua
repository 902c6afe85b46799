local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('コルダヴィル');","MES('さっきから、この辺りを馬で走り回ってる人\nがいるって騒ぎになってるのよ。');","KWA();","NAM('コルダヴィル');","MES('まさか、あなたがその人なの？');","KWA();","NAM('カルヴォルン');","MES('だとしたら、何だ。');","KWA();","EEN('label4');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
