local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('湯気の向こうで、タムリゼルさんが静かに箸\nを置いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな朝が、あと何回あるんだろう)');","KWA();","NAM('タムリゼル');","MES('門まで、お送りいたしましょう。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
