local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('話はいい。さっさと支度をせよ。腹が減って\nは軍議もできん。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの一声に、セスマイアさん\nとオルラヴィンさんが首をすくめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(軍議……今日もやるんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、急いで作りますね。');","KWA();","EEN('label2');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
