local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('またその板か。今度は、衣の絵が次々と変わ\nるではないか。');","KWA();","NAM('榊');","MES('通信販売と申しまして、選んだ品が数日で家\nに届くのです。');","KWA();","EEN('label3');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
