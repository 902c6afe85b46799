local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t4.jpg","chara/qk_01e_sup.png","chara/qk_01_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒ぐな。何もせぬ。温まりたいだけだ。');","KWA();","NAM('カルヴォルン');","MES('それとも、$FIRSTNAME。俺の隣は、そんなに居\n心地が悪いか。');","KWA();","EEN('label11');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
