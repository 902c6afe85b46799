local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('でも榊さん、どうしてそこまで信じてくれる\nんですか？');","KWA();","NAM('榊');","MES('どうして、か。……そうだね。');","KWA();","NAM('榊');","MES('君の夢の話を、先に聞いていたからかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('夢って……異動の初日にお話しした、お城の\n夢ですか？');","KWA();","EEN('label2');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
