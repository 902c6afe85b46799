local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒々しい。食い物ひとつで、貴様らはいつま\nで言い争っている。');","KWA();","NAM('カルヴォルン');","MES('米びつも昼のうちに空にした。炊く米の一粒\nも残っておらん。');","KWA();","EEN('label5');"] ]]
function story_1100010016()
	setupResource(a)
	startScript(b)
end
story_1100010016()
