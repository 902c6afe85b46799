local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('(さて、どこまで待ってやるか)');","KWA();","NAM('$OWNER');","NAR('俺はわざと時をかけて、身を屈めていった。');","KWA();","NAM('カルヴォルン');","MES('三つ数える。一つ……。');","KWA();","EEN('label27');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
