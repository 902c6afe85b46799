local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('放っておけ。腹が減れば戻ってくる。');","KWA();","NAM('カルヴォルン');","MES('……だが、あいつの履物がないな。どこをう\nろついているのやら。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
