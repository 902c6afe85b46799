local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f20_up.png"],"sounds":["sound/qk_02_07SH_16.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('『嵐の夜、城を売ったのは誰か』。城は売ら\nれなかった、って書いてあったな。');","KWA();","NAM('セスマイア');","MES('古い書物が、いつの間にか書き換わってたん\nだろ。蓮司たち、やりやがったな。');","KWA();","STO('0');","EEN('label25');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
