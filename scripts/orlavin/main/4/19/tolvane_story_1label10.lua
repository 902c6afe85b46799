local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_sup.png","chara/qk_03_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('それでも、聞きたいです。オルラヴィンさん\nのこと、もっと知りたいから。');","KWA();","NAM('オルラヴィン');","MES('……わかった。君になら、話してもいい。');","KWA();","NAM('オルラヴィン');","MES('少し長くなるから、横になろうか。ほら、お\nいで。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは枕に頭をあずけると、隣\nを空けて私を手招いた。');","KWA();","EEN('NULL');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
