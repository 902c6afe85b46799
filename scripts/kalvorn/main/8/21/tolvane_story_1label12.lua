local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg","chara/qk_02ac_lg_r.png","chara/qk_02_f2a_lg_r.png","chara/qk_05ea_lg_l.png","chara/qk_05_f10_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('カルヴォルン殿。皆様、ご無事で何よりでご\nざいます。');","KWA();","NAM('榊');","MES('屋上で、あの道の前に立った時、もう迷いは\nございませんでした。');","KWA();","NAM('榊');","MES('……君も、来ることを選んだんだね。');","KWA();","EEN('NULL');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
