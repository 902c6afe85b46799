local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……美味い。');","KWA();","NAM('カルヴォルン');","MES('甘いのに、後から苦みが追ってくる。俺の好\nむ味だ。');","KWA();","EEN('label7');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
