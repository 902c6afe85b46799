local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":["sound/qk_01_04_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('行け。お前の城は、我らが守っておく。');","KWA();","NAM('カルヴォルン');","MES('帰ったら、真っ先に聞かせよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。……行ってきます！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(「行ってきます」と「ただいま」を言える\n場所が、私にはある)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この家が、私の城。そして、ここにいる人\nたちは――)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の、大切な……)');","KWA();","STO('0');","EEN('NULL');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
