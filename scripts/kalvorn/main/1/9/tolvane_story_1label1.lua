local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('さて、側仕えの最初の務めだ。まずは俺の髪\nを結え。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('髪くらい、自分で結んだらどうですか。');","KWA();","NAM('カルヴォルン');","MES('俺が自ら結うなど聞いたこともない。さあ、\n早くせよ。');","KWA();","EEN('label2');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
