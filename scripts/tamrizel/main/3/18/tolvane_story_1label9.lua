local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたは、優しい方ですね。');","KWA();","NAM('タムリゼル');","MES('今夜、私はあなたにまで、同じ過ちを犯すと\nころでした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私にまで、ですか？');","KWA();","EEN('label10');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
