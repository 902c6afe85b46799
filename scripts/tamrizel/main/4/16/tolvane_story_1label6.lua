local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f7c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('今、何刻だと思っておられるのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……まだ起きてたんですか。');","KWA();","EEN('label7');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
