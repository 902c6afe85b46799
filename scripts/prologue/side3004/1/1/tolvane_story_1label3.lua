local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g45_s013_t1.jpg","chara/qk_01ca_sup.png","chara/qk_01_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('うむ、悪くない寝心地だ。この寝台ならば、\n俺の部屋に置いてやってもいい。');","KWA();","EEN('label4');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
