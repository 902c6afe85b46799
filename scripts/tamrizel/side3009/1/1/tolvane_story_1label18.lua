local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたが眠るまで、ここにおります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、ずっとですか？');","KWA();","NAM('$OWNER');","NAR('あの人は、ベッド脇の床に腰を下ろした。');","KWA();","EEN('label19');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
