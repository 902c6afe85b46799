local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg","chara/qk_04cc_sup.png","chara/qk_04_f19c_sup.png"],"sounds":["sound/qk_04_06_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('殿が教えてくださったのは、目の前の人を大\n切にせよ、ということでした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だったら、今は私のそばにいてください。');","KWA();","NAM('$OWNER');","NAR('耳元で、小さくうなずく気配がした。');","KWA();","NAM('$OWNER');","NAR('背中に回された腕に、そっと力がこもる。');","KWA();","STO('0');","EEN('NULL');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
