local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('一度で信を置くほど、私は甘くありません。');","KWA();","NAM('$OWNER');","NAR('言いきる横顔は、いつもどおり涼しげだ。');","KWA();","EEN('label9');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
