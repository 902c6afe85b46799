local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……味が濃い。舌が痺れそうです。');","KWA();","NAM('タムリゼル');","MES('私はこの、揚げた芋を少しいただければ十分\nです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、さっきから一口ずつしか\n食べてない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(口に合わないのかな。それとも、何か考え\nごとをしてるのかな)');","KWA();","EEN('label9');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
