local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('小さなコラムとあなたが言われた、その頁を\n読む者は、確かにおったのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。胸が、いっぱいです。');","KWA();","EEN('label10');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
