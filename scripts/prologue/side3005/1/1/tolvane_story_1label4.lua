local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('贈り物の日なのだろう。ならば俺に寄越せ。\n手を抜いたら承知せんぞ。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
