local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_02ba_sup.png","chara/qk_02_f4_sup.png"],"sounds":["sound/qk_02_03_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('困ったことがあったら、一番に言えって約束\nしたろ。');","KWA();","NAM('セスマイア');","MES('今がその時じゃないなら、それでもいい。で\nも、一人で抱え込むな。');","KWA();","STO('0');","EEN('label15');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
