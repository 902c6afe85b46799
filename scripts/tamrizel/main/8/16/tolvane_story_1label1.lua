local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_sup.png","chara/qk_04_f4c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(温かいのは、この人のほうなのに)');","KWA();","NAM('タムリゼル');","MES('$LASTNAME殿。私は、あなたをお慕いしており\nます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も……タムリゼルさんが、好きです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっと、言えた)');","KWA();","NAM('タムリゼル');","MES('……夢のようです。');","KWA();","EEN('label2');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
