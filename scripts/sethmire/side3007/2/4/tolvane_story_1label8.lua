local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('観念して肩につかまると、体がふわりと持ち\n上がった。');","KWA();","NAM('セスマイア');","MES('よっ、と。しっかりつかまってろよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('重くないですか？');","KWA();","NAM('$OWNER');","NAR('背中越しに、セスマイアさんの笑う気配が伝\nわってくる。');","KWA();","NAM('セスマイア');","MES('重いもんか。戦で着てた鎧に比べりゃ、羽根\nみてえなもんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(朝は持ち上げられて、今はおんぶ……)');","KWA();","NAM('$OWNER');","NAR('すれ違う人たちの視線が、なんだかくすぐっ\nたかった。');","KWA();","EEN('label9');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
