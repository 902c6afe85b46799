local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g45_s013_t1.jpg","chara/qk_01ca_sup.png","chara/qk_01_f1_sup.png"],"sounds":["sound/qk_01_1050_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('何をぼうっと突っ立っている。ほら、お前も\nここへ来て横になれ。');","KWA();","STO('0');","EEN('label25');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
