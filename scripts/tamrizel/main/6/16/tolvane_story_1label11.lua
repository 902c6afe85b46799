local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('まるで、この世から洋服というものが消えて\nいくみたいだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(洋服が、消えていく……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(書きかけの、あのブランドの記事は……)');","KWA();","EEN('NULL');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
